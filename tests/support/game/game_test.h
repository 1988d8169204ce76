#pragma once

#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "replay/driver/script.h"
#include "support/game/room_sketch.h"

namespace Testing {

/// The whole game, driven by replay commands. A failed `expect` or a stuck game fails the test,
/// and so does an error in the log that the test has not taken.
class GameTest : public testing::Test {
 protected:
  explicit GameTest(const Replay::Options& options = {});
  ~GameTest() override;

  /// Opens the sketch as level "900".
  void Play(std::vector<std::string> rows, Legend legend = {},
            const std::string& mapProperties = "");
  /// Commands, one or more lines of them; gives what they printed.
  std::string Do(const std::string& commands);
  /// The errors logged since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

  Replay::Session session;
  Replay::Player player;

 private:
  std::vector<std::string> errors_;
};

}  // namespace Testing
