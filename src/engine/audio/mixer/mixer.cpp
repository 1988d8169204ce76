/*
 * Orders change channels under one mutex, and Render takes the same mutex for each block of at
 * most 256 frames. Within a block each channel sums its voices, filters them and applies pan,
 * volume and pause, then the total passes through the master's filters and the limiter. Most
 * orders only set ramp targets, which the gains approach frame by frame while Render runs. Voices
 * and closed channels are therefore usually cleared away by a later order, once they are silent.
 */
#include "engine/audio/mixer/mixer.h"

#include <array>
#include <cmath>

#include "engine/audio/mixer/filter.h"
#include "engine/audio/mixer/voice.h"

namespace Engine::Audio {
namespace {

constexpr std::size_t kBlockFrames = 256;

/// The limiter leaves everything below the knee alone, and recovers in about 0.2 s.
constexpr float kLimiterKnee = 0.8f;
constexpr float kLimiterRelease = 5.0f / kMixRate;

/// A filter that is blended in and out, since switching it would click.
struct FilterSlot {
  // Null until SetFilter fills it. The blend is silent until then, so Process returns before using
  // it.
  std::unique_ptr<Filter> filter;
  Ramp blend;

  void Process(std::span<Frame> block) {
    if (blend.IsSilent()) return;
    // With a blend of 0.25, a dry 0.4 and a filtered 0.8 give 0.4 + 0.4 * 0.25 = 0.5.
    for (Frame& frame : block) frame += (filter->Process(frame) - frame) * blend.Next();
  }
};

}  // namespace

class Mixer::Channel {
 public:
  bool isOpen = true;

  // Closing only starts a fade, so the id is not given out again while the channel can still be
  // heard.
  bool IsFree() const { return !isOpen && !IsSounding(); }

  void Configure(const ChannelSettings& settings) {
    settings_ = settings;
    settings_.pitch = std::clamp(settings.pitch, 0.0f, kMaxPitch);
    const float volume = std::clamp(settings.volume, 0.0f, 1.0f);
    const float pan = std::clamp(settings.pan, -1.0f, 1.0f);
    // Panning lowers the far side and leaves the near one alone: volume 0.8 and pan 0.5 give 0.4
    // left and 0.8 right.
    left_.target = volume * std::min(1 - pan, 1.0f);
    right_.target = volume * std::min(1 + pan, 1.0f);
    running_.target = settings.paused ? 0 : 1;
    if (track_) track_->SetLoop(settings.loop);
  }

  void Play(const Sound& sound, std::int64_t frame) {
    if (track_) track_->Stop();
    // Cleared before Add, which may then erase the old track if it has finished.
    track_ = nullptr;
    track_ = &Add(sound, 1, settings_.loop);
    if (frame > 0) track_->Seek(frame);
  }

  Voice& Add(const Sound& sound, float gain, bool loop) {
    // A finished track is kept because `track_` still points to it, and Align may seek it back
    // into play.
    std::erase_if(voices_, [&](auto& voice) { return voice->IsFinished() && &*voice != track_; });
    if (!HasLiveVoice()) {
      // Ramping up from an older volume would blunt the attack.
      for (Ramp* ramp : {&left_, &right_, &running_}) ramp->Jump(ramp->target);
    }
    return *voices_.emplace_back(std::make_unique<Voice>(sound, gain, loop));
  }

  void Stop() {
    track_ = nullptr;
    // A paused channel is not mixed, so a fade in it would not advance. Its voices are inaudible
    // and can go at once.
    if (running_.value == 0) voices_.clear();
    for (auto& voice : voices_) voice->Stop();
  }

  void Close() {
    Stop();
    for (FilterSlot& slot : filters_) slot.blend.target = 0;
    isOpen = false;
  }

  void Align(const Channel& leader) {
    if (!track_ || !leader.track_ || leader.track_->IsFinished()) return;
    // Seek restarts the voice's gain from 0, so a track already in step is left alone to avoid a
    // dip.
    if (track_->Position() != leader.track_->Position()) track_->Seek(leader.track_->Position());
  }

  FilterSlot& Slot(const FilterSettings& settings) { return filters_[settings.index()]; }

  void ApplyFilters(std::span<Frame> block) {
    for (FilterSlot& slot : filters_) slot.Process(block);
  }

  void MixInto(std::span<Frame> out) {
    if (!IsSounding()) return;
    // Voices add to what is there, so the block must start at zero. `out` may hold at most
    // kBlockFrames, which Render ensures.
    std::array<Frame, kBlockFrames> storage{};
    const std::span block = std::span(storage).first(out.size());
    for (auto& voice : voices_) voice->Mix(block, settings_.pitch);
    ApplyFilters(block);
    for (std::size_t i = 0; i < out.size(); ++i) {
      const Frame panned{block[i].left * left_.Next(), block[i].right * right_.Next()};
      out[i] += panned * running_.Next();
    }
  }

 private:
  bool HasLiveVoice() const {
    return std::any_of(voices_.begin(), voices_.end(), [](auto& v) { return !v->IsFinished(); });
  }

  /// A filter may ring on after the last voice has ended.
  bool IsSounding() const {
    const auto isOn = [](const FilterSlot& slot) { return !slot.blend.IsSilent(); };
    // Once the pause has faded out, mixing stops and the voices hold their positions.
    if (running_.IsSilent()) return false;
    return HasLiveVoice() || std::any_of(filters_.begin(), filters_.end(), isOn);
  }

  ChannelSettings settings_;
  Ramp left_{1, 1};
  Ramp right_{1, 1};
  Ramp running_{1, 1};
  // Held by pointer because `track_` points to a voice and a voice keeps a span into its own
  // buffer: neither may move when the list grows.
  std::vector<std::unique_ptr<Voice>> voices_;
  Voice* track_ = nullptr;
  std::array<FilterSlot, std::variant_size_v<FilterSettings>> filters_;
};

// The first channel starts open, so Open passes over it and hands out later indices.
Mixer::Mixer() : channels_(1) {}

Mixer::~Mixer() = default;

ChannelId Mixer::Open() {
  const std::scoped_lock lock(mutex_);
  const auto isFree = [](const Channel& channel) { return channel.IsFree(); };
  const auto index = std::find_if(channels_.begin(), channels_.end(), isFree) - channels_.begin();
  if (index == std::ssize(channels_)) {
    channels_.emplace_back();
  } else {
    // Replacing the whole channel drops the settings, voices and filters of its last use.
    channels_[index] = Channel();
  }
  return static_cast<ChannelId>(index);
}

void Mixer::Close(ChannelId id) {
  const std::scoped_lock lock(mutex_);
  Get(id).Close();
}

void Mixer::Configure(ChannelId id, const ChannelSettings& settings) {
  const std::scoped_lock lock(mutex_);
  Get(id).Configure(settings);
}

void Mixer::Play(ChannelId id, const Sound& sound, std::int64_t frame) {
  const std::scoped_lock lock(mutex_);
  Get(id).Play(sound, frame);
}

void Mixer::PlayOneShot(ChannelId id, const Sound& sound, float gain) {
  const std::scoped_lock lock(mutex_);
  Get(id).Add(sound, gain, false);
}

void Mixer::Stop(ChannelId id) {
  const std::scoped_lock lock(mutex_);
  Get(id).Stop();
}

void Mixer::Align(ChannelId id, ChannelId leader) {
  const std::scoped_lock lock(mutex_);
  Get(id).Align(Get(leader));
}

void Mixer::SetFilter(ChannelId id, const FilterSettings& settings) {
  // Built before locking, so that Render need not wait for it. The swap leaves the old filter in
  // this local, which is declared before the lock and so is destroyed after the unlock.
  std::unique_ptr<Filter> filter = MakeFilter(settings);
  const std::scoped_lock lock(mutex_);
  FilterSlot& slot = Get(id).Slot(settings);
  slot.filter.swap(filter);
  slot.blend.target = 1;
}

void Mixer::RemoveFilter(ChannelId id, const FilterSettings& settings) {
  const std::scoped_lock lock(mutex_);
  // The filter itself stays in its slot, since Render still runs it during the fade.
  Get(id).Slot(settings).blend.target = 0;
}

void Mixer::Render(std::span<Frame> out) {
  std::fill(out.begin(), out.end(), Frame{});
  while (!out.empty()) {
    const std::span block = out.first(std::min(out.size(), kBlockFrames));
    out = out.subspan(block.size());

    // Locked a block at a time, so that an order never waits long.
    const std::scoped_lock lock(mutex_);
    for (Channel& channel : std::span(channels_).subspan(1)) channel.MixInto(block);
    Get(ChannelId::Master).ApplyFilters(block);
    Limit(block);
  }
}

Mixer::Channel& Mixer::Get(ChannelId id) { return channels_.at(static_cast<std::size_t>(id)); }

void Mixer::Limit(std::span<Frame> block) {
  constexpr float kHeadroom = 1 - kLimiterKnee;
  for (Frame& frame : block) {
    // Recovery grows by a share of the gain itself: from 0.5 back to 1 takes about 0.14 s.
    limiterGain_ = std::min(1.0f, limiterGain_ + kLimiterRelease * limiterGain_);
    const float peak = std::max(std::abs(frame.left), std::abs(frame.right));
    if (peak > kLimiterKnee) {
      // tanh does not exceed 1, so neither does the result: a peak of 1.2 becomes 0.8 + 0.2 *
      // tanh(2) = 0.993, a gain of 0.827. Both sides share the gain, which keeps their balance.
      const float allowed = kLimiterKnee + kHeadroom * std::tanh((peak - kLimiterKnee) / kHeadroom);
      limiterGain_ = std::min(limiterGain_, allowed / peak);
    }
    frame = frame * limiterGain_;
  }
}

}  // namespace Engine::Audio
