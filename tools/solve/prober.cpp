#include "solve/prober.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/data/data_node.h"
#include "engine/time/workers.h"
#include "presentation/screens/director/director.h"
#include "replay/driver/game_state.h"

namespace Solve {
namespace {

using Engine::Json;

/// Runs `work` in a copy of this process. Whatever it throws only ends the copy.
template <class Work>
pid_t Fork(Work work) {
  Engine::Workers::JoinAll();  // Threads are not copied.
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot fork");
  if (child > 0) return child;
  try {
    work();
  } catch (...) {
    _exit(1);
  }
  _exit(0);
}

bool IsReading() {
  const Drov::ScreenBehaviour* overlay = Drov::Director::Overlay();
  return overlay && (overlay->Name() == Drov::DirectorMap::INTERACTION_DIALOG ||
                     overlay->Name() == Drov::DirectorMap::POPUP);
}

/// Each line is [index of the route, taps, state].
void ReadOutcomes(std::FILE* file, std::vector<Outcome>& outcomes) {
  std::rewind(file);
  std::string line;
  for (int letter; (letter = std::fgetc(file)) != EOF;) {
    line += static_cast<char>(letter);
    if (letter != '\n') continue;
    const Json report = Json::Parse(std::exchange(line, ""), "report");
    const Engine::DataNode node(report, "report");
    outcomes.at(node.Item(0).As<int>()) = {node.Item(2).Value(), node.Item(1).As<int>()};
  }
}

}  // namespace

std::vector<Outcome> Prober::Try(std::span<const Route> routes) {
  using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
  std::vector<std::pair<pid_t, File>> jobs;
  const std::size_t share = (routes.size() + jobs_ - 1) / jobs_;
  for (std::size_t first = 0; first < routes.size(); first += share) {
    File reports(std::tmpfile(), std::fclose);
    if (!reports) throw std::system_error(errno, std::generic_category(), "no temporary file");
    const pid_t job = Fork([&] {
      Walk(routes.subspan(first, std::min(share, routes.size() - first)), first, 0,
           fileno(reports.get()));
    });
    jobs.emplace_back(job, std::move(reports));
  }

  std::vector<Outcome> outcomes(routes.size());
  for (const auto& [job, reports] : jobs) {
    waitpid(job, nullptr, 0);
    ReadOutcomes(reports.get(), outcomes);
  }
  return outcomes;
}

/// The game has played the first `depth` inputs, which all these routes share.
void Prober::Walk(std::span<const Route> routes, std::size_t firstIndex, std::size_t depth,
                  int file) {
  while (!routes.empty()) {
    const std::string_view input = routes[0][depth];
    const std::size_t alike =
        std::ranges::find_if(routes, [&](const Route& r) { return r[depth] != input; }) -
        routes.begin();
    const auto follow = [&] {
      const int taps = Play(input);
      if (depth + 1 < routes[0].size())
        return Walk(routes.first(alike), firstIndex, depth + 1, file);
      const std::string report = Json(Json::Array{firstIndex, taps, Replay::GameState()}).Dump();
      dprintf(file, "%s\n", report.c_str());
    };
    // The last branch needs no copy: nothing comes after it.
    if (alike == routes.size()) return follow();
    waitpid(Fork(follow), nullptr, 0);
    routes = routes.subspan(alike);
    firstIndex += alike;
  }
}

int Prober::Play(std::string_view input) {
  constexpr int kMostTaps = 60;
  player_.Make(input);
  session_.Settle();
  int taps = 0;
  for (; taps < kMostTaps && IsReading(); ++taps) {
    player_.Make("tap");
    session_.Settle();
  }
  return taps;
}

}  // namespace Solve
