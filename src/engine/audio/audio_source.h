#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer/channel_settings.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays its clip, and any number of one-shots over it. Disabling it stops them.
///
/// Everything it reports is counted in steps of real time, whatever the time scale and whether or
/// not anything is heard. The mixer only follows.
class AudioSource : public Component {
 public:
  static void Describe(Fields<AudioSource>& fields);

  AudioClip Clip() const { return clip_; }
  /// Another clip stops the one that is playing.
  void SetClip(AudioClip clip);
  /// From 0 to 1.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  /// The speed of playback; 2 is an octave up.
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  /// A positional source is heard from its side of the listener: at full volume within the minimum
  /// distance, and not at all beyond the maximum.
  bool Positional() const { return positional_; }
  void SetPositional(bool positional) { positional_ = positional; }
  float MinDistance() const { return minDistance_; }
  void SetMinDistance(float distance) { minDistance_ = distance; }
  float MaxDistance() const { return maxDistance_; }
  void SetMaxDistance(float distance) { maxDistance_ = distance; }

  /// Starts the clip from its beginning.
  void Play();
  /// `volumeScale` multiplies the source's volume. A paused source ignores the call.
  void PlayOneShot(AudioClip clip, float volumeScale = 1);
  void Stop();
  /// Holds everything until `Resume`, `Play` or `Stop`.
  void Pause() { paused_ = IsActiveAndEnabled(); }
  void Resume() { paused_ = false; }
  /// The clip or a one-shot is running, and not paused.
  bool IsPlaying() const { return !paused_ && (playing_ || oneShotSecondsLeft_ > 0); }

  /// Seconds into the clip; 0 once it has stopped.
  float Time() const { return static_cast<float>(position_) / clip_.SampleRate(); }
  int TimeSamples() const { return static_cast<int>(position_); }
  /// Moves a playing clip; a position beyond its end wraps round.
  void SetTimeSamples(int position);
  /// Takes over `leader`'s position, and is heard in step with it to the sample, even where the
  /// sound card has run ahead of the game. Costs nothing when the two are in step already.
  void AlignWith(const AudioSource& leader);

  /// For filters. None when there is no output.
  std::optional<Audio::ChannelId> Channel();

  void OnEnable() override;
  void Present() override;
  void OnDisable() override { Stop(); }
  ~AudioSource() override;

 private:
  void Advance();
  Audio::ChannelSettings Settings() const;
  /// Brings the channel up to date; false when there is none.
  bool Sync();
  void StartTrack();

  AudioClip clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool autoPlay_ = false;
  bool positional_ = false;
  float minDistance_ = 1;
  float maxDistance_ = 20;

  bool playing_ = false;
  bool paused_ = false;
  double position_ = 0;  // In samples of the clip.
  float oneShotSecondsLeft_ = 0;

  std::optional<Audio::ChannelId> channel_;
  Audio::ChannelSettings sent_;
};

}  // namespace Engine
