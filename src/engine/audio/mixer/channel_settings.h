#pragma once

#include <cstdint>

namespace Engine::Audio {

/// A channel lasts from `Mixer::Open` to `Mixer::Close`. `Master` always exists; it plays nothing
/// itself, and its filters act on the sum of the others.
enum class ChannelId : std::uint32_t { Master };

inline constexpr float kMaxPitch = 8;

struct ChannelSettings {
  float volume = 1;
  float pan = 0;  ///< From -1 (left) to 1 (right).
  float pitch = 1;
  bool loop = false;  ///< Applies to the track, never to one-shots.
  bool paused = false;

  bool operator==(const ChannelSettings&) const = default;
};

}  // namespace Engine::Audio
