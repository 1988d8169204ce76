#pragma once

#include <algorithm>

namespace Engine::Audio {

/// Frames a second of everything that is mixed.
inline constexpr int kMixRate = 44100;

/// One stereo sample; full scale is 1. A run of frames is interleaved as sound cards expect.
struct Frame {
  float left = 0;
  float right = 0;

  Frame& operator+=(Frame other) { return *this = *this + other; }
  friend Frame operator+(Frame a, Frame b) { return {a.left + b.left, a.right + b.right}; }
  friend Frame operator-(Frame a, Frame b) { return {a.left - b.left, a.right - b.right}; }
  friend Frame operator*(Frame a, float gain) { return {a.left * gain, a.right * gain}; }
};

/// A gain that glides to its target, because a jump is heard as a click.
struct Ramp {
  /// Full scale takes 10 ms.
  static constexpr float kMaxChange = 100.0f / kMixRate;

  float value = 0;
  float target = 0;

  /// The gain of the next frame.
  float Next() { return value = std::clamp(target, value - kMaxChange, value + kMaxChange); }
  void Jump(float gain) { value = target = gain; }
  bool IsSilent() const { return value == 0 && target == 0; }
};

}  // namespace Engine::Audio
