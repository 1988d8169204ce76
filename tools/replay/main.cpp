// drov-replay: runs the real game from a script, without window or sound card.

#include <iostream>

#include "replay/driver/command_line.h"
#include "replay/driver/errors.h"
#include "replay/driver/game_state.h"
#include "replay/driver/script.h"

namespace {

using namespace Replay;

constexpr char kUsage[] =
    "usage: drov-replay [--data DIR] [--packs DIR] [--map CODE=FILE]... "
    "[--device keyboard|touch|pad] "
    "[--size WxH] [--seed N] SCRIPT";

// Runs one script and gives the exit status: 0 when it got through, 1 on a `Failure`. `BadScript`
// passes through to the caller.
int Run(const CommandLine& line) {
  // "-" has a single dash and so passes as a script, while an unknown option such as "--foo" gets
  // the usage text.
  if (line.rest.size() != 1 || line.rest[0].starts_with("--")) throw BadScript(kUsage);
  Session session(line.options);
  Player player(session, line.options.device);
  Script script(session, player, std::cout);
  try {
    script.RunFile(line.rest[0]);
  } catch (const Failure& failure) {
    // Goes to standard error, so that standard output holds only the script's answers.
    std::cerr << failure.what() << '\n' << GameState().Dump() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return CommandLine::Main(argc, argv, Run); }
