/*
 * Keeps the time of playback itself and makes a mixer channel follow. Each `Present` moves the
 * position on by one step, unless paused, and then sends the settings if they have changed;
 * nothing is read back from the mixer. Calls that start or move the clip set the position first
 * and then go through `Sync`, which opens and configures the channel. Without an output `Sync`
 * returns false and only the clock runs.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/object.h"

namespace Engine {
namespace {

/// No source is ever in one ear alone, which is unpleasant on headphones.
constexpr float kWidestPan = 0.7f;
/// How far to the side of the listener, in world units, a source has the widest pan.
constexpr float kWidestPanDistance = 8;

}  // namespace

// Volume and pitch go through their setters, so animated values are clamped too.
void AudioSource::Describe(Fields<AudioSource>& fields) {
  fields.Add("clip", &AudioSource::clip_)
      .Animatable("volume", &AudioSource::Volume, &AudioSource::SetVolume)
      .Animatable("pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
      .Add("loop", &AudioSource::loop_)
      .Add("autoPlay", &AudioSource::autoPlay_)
      .Add("positional", &AudioSource::positional_)
      .Add("minDistance", &AudioSource::minDistance_)
      .Add("maxDistance", &AudioSource::maxDistance_)
      .Action("Play", &AudioSource::Play)
      .Action("Stop", &AudioSource::Stop);
}

AudioSource::~AudioSource() {
  if (channel_ && AudioOutput::Mixer()) AudioOutput::Mixer()->Close(*channel_);
}

void AudioSource::SetClip(AudioClip clip) {
  // The position counts samples of the old clip, so playback ends before the clip is replaced.
  // Setting the same clip again does not interrupt it.
  if (clip != clip_ && playing_) Stop();
  clip_ = clip;
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetPitch(float pitch) { pitch_ = std::clamp(pitch, 0.0f, Audio::kMaxPitch); }

void AudioSource::Play() {
  if (!clip_ || !IsActiveAndEnabled()) return;
  playing_ = true;
  paused_ = false;
  // The flags and the position come before `StartTrack`, which sends the one and starts from the
  // other.
  position_ = 0;
  StartTrack();
}

void AudioSource::PlayOneShot(AudioClip clip, float volumeScale) {
  if (!clip || paused_ || !IsActiveAndEnabled()) return;
  // One timer serves overlapping one-shots by keeping the longest: a 2 second sound started with
  // 0.5 seconds left sets it to 2. It is set before `Sync` so that `IsPlaying` holds without an
  // output.
  oneShotSecondsLeft_ = std::max(oneShotSecondsLeft_, clip.Length());
  if (!Sync()) return;
  if (const Audio::Sound* sound = clip.Load()) {
    AudioOutput::Mixer()->PlayOneShot(*channel_, *sound, volumeScale);
  }
}

void AudioSource::Stop() {
  playing_ = paused_ = false;
  position_ = 0;
  oneShotSecondsLeft_ = 0;
  if (channel_ && AudioOutput::Mixer()) AudioOutput::Mixer()->Stop(*channel_);
}

void AudioSource::SetTimeSamples(int position) {
  if (!playing_ || position == TimeSamples()) return;
  // In a clip of 1000 samples, 2500 becomes 500; a negative position becomes 0.
  position_ = std::max(position, 0) % clip_.Samples();
  StartTrack();
}

void AudioSource::AlignWith(const AudioSource& leader) {
  if (!playing_) return;
  // The leader's clip may be longer than this one, so its position is wrapped to fit.
  position_ = std::fmod(leader.position_, clip_.Samples());
  if (leader.channel_ && Sync()) AudioOutput::Mixer()->Align(*channel_, *leader.channel_);
}

std::optional<Audio::ChannelId> AudioSource::Channel() {
  if (!AudioOutput::Mixer()) return std::nullopt;
  if (!channel_) channel_ = AudioOutput::Mixer()->Open();
  return channel_;
}

void AudioSource::OnEnable() {
  if (autoPlay_) Play();
}

void AudioSource::Present() {
  if (!paused_) Advance();
  // Runs while paused as well, since this is how the mixer learns of the pause. A source that has
  // no channel yet does not open one here.
  if (channel_) Sync();
}

void AudioSource::Advance() {
  oneShotSecondsLeft_ -= pitch_ * Engine::Time::kStep;
  // Clears what rounding leaves over, which would otherwise keep `IsPlaying` true for one more
  // step.
  if (oneShotSecondsLeft_ < Engine::Time::kTolerance) oneShotSecondsLeft_ = 0;
  if (!playing_) return;

  // With 50 steps a second, a 48000 Hz clip at pitch 0.5 would move 480 samples a step.
  position_ += double{pitch_} * clip_.SampleRate() / Engine::Time::kStepsPerSecond;
  if (position_ < clip_.Samples()) return;
  // The mixer is not told: it reaches the end by itself, and may be a little behind.
  playing_ = loop_;
  // A loop keeps the overshoot, so it does not lose time: position 1480 in a clip of 1000 samples
  // becomes 480.
  position_ = loop_ ? std::fmod(position_, clip_.Samples()) : 0;
}

Audio::ChannelSettings AudioSource::Settings() const {
  Audio::ChannelSettings settings{
      .volume = volume_, .pitch = pitch_, .loop = loop_, .paused = paused_};
  if (!positional_) return settings;

  const Vec2 offset = Self()->Position() - AudioListener::Position();
  const float distance = std::hypot(offset.x, offset.y);
  // With distances of 1 and 20, a source 10.5 away has a nearness of 0.5 and a quarter of its
  // volume. The division is reached only between the two distances, so its divisor is above zero.
  if (distance > minDistance_) {
    const float nearness =
        distance < maxDistance_ ? (maxDistance_ - distance) / (maxDistance_ - minDistance_) : 0;
    settings.volume *= nearness * nearness;
  }
  settings.pan = kWidestPan * std::clamp(offset.x / kWidestPanDistance, -1.0f, 1.0f);
  return settings;
}

bool AudioSource::Sync() {
  if (!Channel()) return false;
  // `sent_` begins as the default settings, so a new channel is taken to have those already.
  if (const Audio::ChannelSettings settings = Settings(); settings != sent_) {
    AudioOutput::Mixer()->Configure(*channel_, sent_ = settings);
  }
  return true;
}

void AudioSource::StartTrack() {
  // The channel must have its settings before the track starts. Returning here also means that no
  // clip is read without an output.
  if (!Sync()) return;
  if (const Audio::Sound* sound = clip_.Load()) {
    AudioOutput::Mixer()->Play(*channel_, *sound, TimeSamples());
  }
}

}  // namespace Engine
