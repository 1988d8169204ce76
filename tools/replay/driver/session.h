#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/input/controls.h"
#include "engine/runtime.h"

namespace Replay {

struct Options {
  /// None: a fresh install that keeps nothing.
  std::optional<std::filesystem::path> dataFolder;
  /// None: the packs beside the program.
  std::optional<std::filesystem::path> packFolder;
  /// The text of the Tiled files that stand in for maps, by map code.
  std::map<std::string, std::string> maps;
  Engine::DeviceKind device = Engine::DeviceKind::Keyboard;
  int width = 1280;
  int height = 720;
  std::uint64_t seed = 0;
};

/// The real game without window or sound card. The game's static state outlives it, so a process
/// runs only one.
class Session {
 public:
  explicit Session(const Options& options);

  static void ReplaceMap(const std::string& code, std::string tiledJson);

  // Each of these three only asks for its scene.
  static void Boot();
  static void OpenWorld();
  static void OpenLevel(const std::string& code);

  void Step(int frames = 1);
  /// Steps until the game waits for the player. Throws `Failure` when it is stuck.
  void Settle();

  /// When set, it is handed each step to make; for measuring them.
  std::function<void(const std::function<void()>& step)> aroundStep;

 private:
  Engine::Runtime runtime_;
};

}  // namespace Replay
