#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "engine/data/json.h"
#include "replay/driver/player.h"

namespace Replay {

/// Runs the commands of replay scripts (see docs/replay.md). Throws `Failure` or `BadScript`,
/// naming file and line.
class Script {
 public:
  Script(Session& session, Player& player, std::ostream& answers)
      : session_(session), player_(player), answers_(answers) {}

  /// "-" stands for standard input.
  void RunFile(const std::filesystem::path& file);
  /// `file` is what errors call it, and what `include` starts from.
  void Run(std::istream& lines, const std::filesystem::path& file);

 private:
  /// Hands out the words of one line.
  class Words;

  void RunCommand(const std::string& command, Words& words, const std::filesystem::path& file);
  void Answer(const std::string& json);

  Session& session_;
  Player& player_;
  std::ostream& answers_;
  int depth_ = 0;
};

/// Follows a JSON pointer; null when it leads nowhere.
const Engine::Json* Follow(const Engine::Json& root, const std::string& pointer);
/// Throws `BadScript` unless the whole text is a number within the bounds.
double ParseNumber(const std::string& text, double lowest, double highest);

}  // namespace Replay
