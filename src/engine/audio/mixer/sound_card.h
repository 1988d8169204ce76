#pragma once

#include <cstdint>
#include <memory>

namespace Engine::Audio {

class Mixer;

/// Feeds the system's default output from a mixer, on a thread of its own, for as long as it lives.
class SoundCard {
 public:
  /// None, with a warning in the log, when there is nothing to play on.
  static std::unique_ptr<SoundCard> Open(Mixer& mixer);

  explicit SoundCard(std::uint32_t device) : device_(device) {}
  SoundCard(const SoundCard&) = delete;
  SoundCard& operator=(const SoundCard&) = delete;
  ~SoundCard();

  void SetPaused(bool paused) const;

 private:
  std::uint32_t device_;
};

}  // namespace Engine::Audio
