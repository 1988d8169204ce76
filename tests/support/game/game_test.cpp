/*
 * Runs the game on a sketched map through replay commands and keeps the errors it logs. Play
 * installs the map and opens it through Do.
 */
#include "support/game/game_test.h"

#include "engine/base/log.h"
#include "replay/driver/errors.h"
#include "replay/driver/game_state.h"

namespace Testing {

namespace Log = Engine::Log;

GameTest::GameTest(const Replay::Options& options)
    : session(options), player(session, options.device) {
  Log::SetSink([this](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors_.emplace_back(line);
  });
}

GameTest::~GameTest() {
  // The sink writes to `errors_`, so it goes before the members do. Errors not fetched with
  // TakeErrors fail the test here.
  Log::SetSink(nullptr);
  EXPECT_THAT(errors_, testing::IsEmpty());
}

void GameTest::Play(std::vector<std::string> rows, Legend legend,
                    const std::string& mapProperties) {
  Replay::Session::ReplaceMap("900", TiledMap(std::move(rows), std::move(legend), mapProperties));
  Do("level 900");
}

std::string GameTest::Do(const std::string& commands) {
  std::istringstream lines(commands);
  std::ostringstream answers;
  try {
    Replay::Script(session, player, answers).Run(lines, "commands");
  } catch (const Replay::Failure& failure) {
    // Thrown anew so that the message also shows the commands and the state of the game.
    throw Replay::Failure(failure.what() + ("\n" + commands + "\n") + Replay::GameState().Dump());
  }
  return answers.str();
}

}  // namespace Testing
