/*
 * Connects filter components to the mixer's channels. Enabling a filter finds the channel that
 * belongs to its object and gives the mixer the settings; disabling it finds the channel in the
 * same way and removes the filter. The members of the template are defined here rather than in the
 * header, so the instantiations at the end supply them to the rest of the program.
 */
#include "engine/audio/audio_filters.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace Engine {
namespace {

using namespace Audio;

// Each settings type has its own overload, and `Describe` picks one by the type of `fields`. The
// strings are the names used in data, so a member can be renamed freely but its string cannot.
void DescribeSettings(Fields<AudioFilter<ChorusSettings>>& fields) {
  fields.Add("dryMix", &ChorusSettings::dryMix)
      .Add("wetMix1", &ChorusSettings::wetMix1)
      .Add("wetMix2", &ChorusSettings::wetMix2)
      .Add("wetMix3", &ChorusSettings::wetMix3)
      .Add("delay", &ChorusSettings::delay)
      .Add("rate", &ChorusSettings::rate)
      .Add("depth", &ChorusSettings::depth);
}

void DescribeSettings(Fields<AudioFilter<DistortionSettings>>& fields) {
  fields.Add("distortionLevel", &DistortionSettings::distortionLevel);
}

// Values are stored as they are read. Limits, such as 10 to 5000 milliseconds for this delay, are
// applied when the filter itself is built.
void DescribeSettings(Fields<AudioFilter<EchoSettings>>& fields) {
  fields.Add("delay", &EchoSettings::delay)
      .Add("decayRatio", &EchoSettings::decayRatio)
      .Add("wetMix", &EchoSettings::wetMix)
      .Add("dryMix", &EchoSettings::dryMix);
}

void DescribeSettings(Fields<AudioFilter<HighPassSettings>>& fields) {
  fields.Add("cutoffFrequency", &HighPassSettings::cutoffFrequency)
      .Add("resonanceQ", &HighPassSettings::resonanceQ);
}

// Has the same members as the high-pass settings, but must stay a separate type: the type alone
// tells the two filters apart.
void DescribeSettings(Fields<AudioFilter<LowPassSettings>>& fields) {
  fields.Add("cutoffFrequency", &LowPassSettings::cutoffFrequency)
      .Add("resonanceQ", &LowPassSettings::resonanceQ);
}

void DescribeSettings(Fields<AudioFilter<ReverbSettings>>& fields) {
  fields.Add("dryLevel", &ReverbSettings::dryLevel)
      .Add("room", &ReverbSettings::room)
      .Add("roomHighFreq", &ReverbSettings::roomHighFreq)
      .Add("roomLowFreq", &ReverbSettings::roomLowFreq)
      .Add("decayTime", &ReverbSettings::decayTime)
      .Add("decayHighFreqRatio", &ReverbSettings::decayHighFreqRatio)
      .Add("reflectionsLevel", &ReverbSettings::reflectionsLevel)
      .Add("reflectionsDelay", &ReverbSettings::reflectionsDelay)
      .Add("reverbLevel", &ReverbSettings::reverbLevel)
      .Add("reverbDelay", &ReverbSettings::reverbDelay)
      .Add("highFreqReference", &ReverbSettings::highFreqReference)
      .Add("lowFreqReference", &ReverbSettings::lowFreqReference)
      .Add("diffusion", &ReverbSettings::diffusion)
      .Add("density", &ReverbSettings::density);
}

// The listener is looked for first, so a filter on an object that has both a listener and a source
// acts on the whole mix. Asking a source for its channel opens one if it has none yet. Without an
// output there is no channel, and the callers do nothing.
std::optional<ChannelId> ChannelOf(const Object& object) {
  if (!AudioOutput::Mixer()) return std::nullopt;
  if (object.Get<AudioListener>()) return ChannelId::Master;
  AudioSource* source = object.Get<AudioSource>();
  return source ? source->Channel() : std::nullopt;
}

}  // namespace

template <class Settings>
void AudioFilter<Settings>::Describe(Fields<AudioFilter>& fields) {
  DescribeSettings(fields);
}

template <class Settings>
void AudioFilter<Settings>::SetSettings(const Settings& settings) {
  // Assigns only the `Settings` base, which leaves the state of the component alone.
  static_cast<Settings&>(*this) = settings;
  // Enabling again sends the new settings to the mixer. A disabled filter just keeps them until it
  // is enabled.
  if (IsActiveAndEnabled()) OnEnable();
}

template <class Settings>
void AudioFilter<Settings>::OnEnable() {
  // A channel is found only when there is a mixer, so the pointer needs no check of its own.
  if (const auto channel = ChannelOf(*Self()))
    AudioOutput::Mixer()->SetFilter(*channel, GetSettings());
}

template <class Settings>
void AudioFilter<Settings>::OnDisable() {
  if (const auto channel = ChannelOf(*Self()))
    AudioOutput::Mixer()->RemoveFilter(*channel, GetSettings());
}

// Without either component `ChannelOf` would find nothing and the filter would silently do
// nothing, so the data is refused with the path of the object.
template <class Settings>
void AudioFilter<Settings>::CheckData() {
  const Object& object = *Self();
  if (!object.Get<AudioSource>() && !object.Get<AudioListener>()) {
    throw DataError(object.Path() + ": an audio filter needs an AudioSource or an AudioListener");
  }
}

// A new settings type needs a line here and a `DescribeSettings` overload above, or it will not
// build.
template class AudioFilter<ChorusSettings>;
template class AudioFilter<DistortionSettings>;
template class AudioFilter<EchoSettings>;
template class AudioFilter<HighPassSettings>;
template class AudioFilter<LowPassSettings>;
template class AudioFilter<ReverbSettings>;

}  // namespace Engine
