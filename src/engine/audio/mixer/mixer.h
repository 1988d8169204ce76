#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/mixer/channel_settings.h"
#include "engine/audio/mixer/filter_settings.h"
#include "engine/audio/mixer/sound.h"

namespace Engine::Audio {

/// Sums channels into one signal that never clips. A channel plays one track and any number of
/// one-shots through its volume, pan and filters.
///
/// One thread gives orders and another may call `Render`. Nothing can be asked of the mixer, so
/// nothing in a game can come to depend on the sound card's timing. `Render` neither allocates nor
/// frees voices or filters: the orders do.
class Mixer {
 public:
  Mixer();
  ~Mixer();

  ChannelId Open();
  /// Fades the channel out and forgets it.
  void Close(ChannelId id);
  void Configure(ChannelId id, const ChannelSettings& settings);

  /// Starts the channel's track at `frame`; the one before it fades out.
  void Play(ChannelId id, const Sound& sound, std::int64_t frame = 0);
  void PlayOneShot(ChannelId id, const Sound& sound, float gain);
  /// Fades out the track and the one-shots.
  void Stop(ChannelId id);
  /// Moves the channel's track to the very frame that `leader`'s track has reached.
  void Align(ChannelId id, ChannelId leader);

  /// Adds a filter, or replaces the channel's filter of the same kind.
  void SetFilter(ChannelId id, const FilterSettings& settings);
  /// Removes the channel's filter of the same kind as `settings`.
  void RemoveFilter(ChannelId id, const FilterSettings& settings);

  /// Overwrites `out` with the next frames.
  void Render(std::span<Frame> out);

 private:
  class Channel;

  Channel& Get(ChannelId id);
  void Limit(std::span<Frame> block);

  std::mutex mutex_;
  /// Indexed by id. Closed channels are used again once they are silent.
  std::vector<Channel> channels_;
  float limiterGain_ = 1;
};

}  // namespace Engine::Audio
