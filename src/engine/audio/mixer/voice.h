#pragma once

#include <array>

#include "engine/audio/mixer/sound.h"

namespace Engine::Audio {

/// One playing of a sound, resampled to the mixer's rate.
class Voice {
 public:
  Voice(const Sound& sound, float gain, bool loop);

  /// Adds the next frames to `out`.
  void Mix(std::span<Frame> out, float pitch);

  void SetLoop(bool loop) { loop_ = loop; }
  void Seek(std::int64_t frame);
  /// The frame of the sound that is heard next.
  std::int64_t Position() const { return current_.position; }

  /// Fades out, then finishes.
  void Stop() { gain_.target = 0; }
  bool IsFinished() const { return current_.position == kPastEnd || gain_.IsSilent(); }

 private:
  static constexpr std::int64_t kPastEnd = -1;

  struct Sample {
    Frame frame;
    std::int64_t position = 0;
  };

  Sample Pull();
  void Restart(std::int64_t frame);
  bool Refill();

  std::unique_ptr<SoundReader> reader_;
  double rateRatio_;
  bool loop_;
  Ramp gain_;

  std::array<Frame, 256> buffer_;
  std::span<const Frame> unread_;
  std::int64_t readPosition_ = 0;

  /// What is heard lies `fraction_` of the way from the one to the other.
  Sample current_;
  Sample next_;
  double fraction_ = 0;
};

}  // namespace Engine::Audio
