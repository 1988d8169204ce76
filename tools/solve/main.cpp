// drov-solve: searches the real game for the shortest route from where a script leaves it.

#include <iostream>
#include <thread>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "replay/driver/command_line.h"
#include "replay/driver/errors.h"
#include "replay/driver/script.h"
#include "solve/search.h"

namespace {

using Replay::BadScript;

constexpr char kUsage[] =
    "usage: drov-solve [--map CODE=FILE]... [--no-damage] [--traps] [--roam] [--skills] [--taps]\n"
    "                  [--max-states N] [--jobs N] SCRIPT POINTER=JSON...";

struct Request {
  std::string script;
  Solve::Query query;
  // The library may answer 0 when it cannot tell the number of cores. At least one job is needed,
  // because Prober::Try divides by it.
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
};

Request ParseRequest(const std::vector<std::string>& arguments) {
  Request request;
  Solve::Query& query = request.query;
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    // Moves the loop's own iterator onto the option's value, so the loop's next step goes past it.
    // The upper bound of ten million fits an int.
    const auto number = [&] {
      if (++argument == arguments.end()) throw BadScript(kUsage);
      return static_cast<int>(Replay::ParseNumber(*argument, 1, 1e7));
    };
    if (*argument == "--no-damage") {
      query.withoutDamage = true;
    } else if (*argument == "--traps") {
      query.exhaustive = true;
    } else if (*argument == "--roam") {
      query.roam = true;
    } else if (*argument == "--skills") {
      query.inputs.insert(query.inputs.end(), {"skill1", "skill2", "skill3"});
    } else if (*argument == "--taps") {
      query.inputs.emplace_back("tap");
    } else if (*argument == "--max-states") {
      query.maxStates = number();
    } else if (*argument == "--jobs") {
      request.jobs = number();
    } else if (request.script.empty() && !argument->starts_with("--")) {
      // The first argument without leading dashes is the script, even if it holds an equals sign,
      // so the script has to stand before the goals.
      request.script = *argument;
    } else if (const std::size_t equals = argument->find('='); equals != std::string::npos) {
      // Splits at the first equals sign, so the JSON may hold more of them. "/hero/x=3" asks for
      // the number 3 at /hero/x, while a string needs its JSON quotes.
      query.goal.emplace_back(argument->substr(0, equals),
                              Engine::Json::Parse(argument->substr(equals + 1), *argument));
    } else {
      throw BadScript(kUsage);
    }
  }
  // Every state meets an empty list of conditions, so without this check the start itself would
  // pass for a solution.
  if (query.goal.empty()) throw BadScript(kUsage);
  return request;
}

/// What is no command is a comment, so the whole report can be pasted into a script.
void Report(const Solve::Search& search, const Solve::Query& query) {
  const std::optional<std::string> route = search.Solution();
  if (route) fmt::print("{}\n", *route);
  // A plain search stops at its first route, so leftover states are not worth a word then. With
  // --traps they are, even beside a route, because that search was meant to see everything.
  fmt::print("# {} in {} states{}\n", route ? "solved" : "no route", search.StateCount(),
             search.IsComplete() || (route && !query.exhaustive) ? "" : "; there are more");
  // Only a complete search can call a state a trap: one that was never explored might still lead
  // on.
  if (query.exhaustive && search.IsComplete()) {
    for (const auto& [cell, way] : search.Traps())
      fmt::print("# no way on from {}: {}\n", cell, way);
  }
  for (const std::string& way : search.Faults()) fmt::print("# stuck or crashed: {}\n", way);
}

int Run(const Replay::CommandLine& line) {
  const Request request = ParseRequest(line.rest);
  if (line.options.dataFolder) throw BadScript("the search would overwrite the save in --data");

  // Errors go to the error stream, which leaves standard output to the report.
  Engine::Log::SetSink([](Engine::Log::Level level, std::string_view text) {
    if (level == Engine::Log::Level::Error) std::cerr << text << '\n';
  });
  Replay::Session session(line.options);
  Replay::Player player(session, line.options.device);
  Replay::Script(session, player, std::cerr).RunFile(request.script);

  // The copies start from the game as the script left it, so the script must have run by now.
  // Prober and search get the same inputs in the same order, because routes are indices into that
  // list.
  Solve::Prober prober(session, player, request.query.inputs, request.jobs);
  // The constructor does the whole search; afterwards its results are only read.
  const Solve::Search search(prober, request.query);
  Report(search, request.query);
  return search.Solution() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) { return Replay::CommandLine::Main(argc, argv, Run); }
