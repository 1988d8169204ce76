#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace Engine {

class AudioOutput;
class Pack;

struct RuntimeOptions {
  /// Holds the asset packs; "base" is opened at once. Empty: no packs.
  std::filesystem::path packFolder;
  /// Holds the stored settings. None: nothing is read or kept.
  std::optional<std::filesystem::path> dataFolder;
  std::uint64_t seed = 0;
  /// Plays on the sound card, if there is one. The game runs the same either way.
  bool sound = false;
};

/// The engine from start to shut-down; there is one at a time. By itself it needs neither a
/// display nor a sound card.
class Runtime {
 public:
  /// Throws `DataError` when the base pack is missing or damaged.
  explicit Runtime(const RuntimeOptions& options = {});
  Runtime(const Runtime&) = delete;
  ~Runtime();

  static const std::filesystem::path& PackFolder();

  /// Advances the game by one sixtieth of a second of real time.
  void Step();
  /// Call before and after a time without steps, so that sound does not run ahead of the game.
  void SetSuspended(bool suspended);

 private:
  std::unique_ptr<Pack> basePack_;
  std::unique_ptr<AudioOutput> audioOutput_;
};

}  // namespace Engine
