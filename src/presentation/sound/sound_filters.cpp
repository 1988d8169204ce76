/*
 * Supplies the data fields and settings for six kinds of audio filter. Each Describe names the
 * values that data may set, and each WriteSettings copies them into the engine's filter.
 * BaseSoundFilter calls WriteSettings at every enable, so a value changed while the component is
 * enabled is heard only after it is enabled again.
 */
#include "presentation/sound/sound_filters.h"

namespace Drov::inline Sound {

void OnEnableChorusSoundFilter::Describe(Engine::Fields<OnEnableChorusSoundFilter>& fields) {
  using This = OnEnableChorusSoundFilter;
  // Inherit adds the base's "target" key, without which data could not choose between the theme
  // and the listener.
  fields.Inherit<BaseSoundFilter>()
      .Add("DryMix", &This::DryMix)
      .Add("WetMix1", &This::WetMix1)
      .Add("WetMix2", &This::WetMix2)
      .Add("WetMix3", &This::WetMix3)
      .Add("Delay", &This::Delay)
      .Add("Rate", &This::Rate)
      .Add("Depth", &This::Depth);
}

void OnEnableChorusSoundFilter::WriteSettings(Engine::ChorusFilter& filter) const {
  // The initialisers are matched by name, but C++ wants them in the order in which the settings
  // struct declares its members. The cast is explicit because a narrowing conversion inside braces
  // does not compile.
  filter.SetSettings({.dryMix = DryMix,
                      .wetMix1 = WetMix1,
                      .wetMix2 = WetMix2,
                      .wetMix3 = WetMix3,
                      .delay = static_cast<float>(Delay),
                      .rate = Rate,
                      .depth = Depth});
}

void OnEnableDistortionSoundFilter::Describe(
    Engine::Fields<OnEnableDistortionSoundFilter>& fields) {
  using This = OnEnableDistortionSoundFilter;
  // The level is the one key of its own beside the inherited target.
  fields.Inherit<BaseSoundFilter>().Add("DistortionLevel", &This::DistortionLevel);
}

void OnEnableDistortionSoundFilter::WriteSettings(Engine::DistortionFilter& filter) const {
  filter.SetSettings({.distortionLevel = DistortionLevel});
}

void OnEnableEchoSoundFilter::Describe(Engine::Fields<OnEnableEchoSoundFilter>& fields) {
  using This = OnEnableEchoSoundFilter;
  fields.Inherit<BaseSoundFilter>()
      .Add("Delay", &This::Delay)
      .Add("DecayRatio", &This::DecayRatio)
      .Add("WetMix", &This::WetMix)
      .Add("DryMix", &This::DryMix);
}

void OnEnableEchoSoundFilter::WriteSettings(Engine::EchoFilter& filter) const {
  // The wet mix comes before the dry mix here, while the chorus has them the other way round.
  filter.SetSettings({.delay = static_cast<float>(Delay),
                      .decayRatio = DecayRatio,
                      .wetMix = WetMix,
                      .dryMix = DryMix});
}

void OnEnableHighPassSoundFilter::Describe(Engine::Fields<OnEnableHighPassSoundFilter>& fields) {
  using This = OnEnableHighPassSoundFilter;
  fields.Inherit<BaseSoundFilter>()
      .Add("CuttoffFrequency", &This::CuttoffFrequency)
      .Add("HighpassResonanceQ", &This::HighpassResonanceQ);
}

void OnEnableHighPassSoundFilter::WriteSettings(Engine::HighPassFilter& filter) const {
  // Takes out what lies below the cutoff, so a higher value leaves a thinner sound.
  filter.SetSettings(
      {.cutoffFrequency = static_cast<float>(CuttoffFrequency), .resonanceQ = HighpassResonanceQ});
}

void OnEnableLowPassSoundFilter::Describe(Engine::Fields<OnEnableLowPassSoundFilter>& fields) {
  using This = OnEnableLowPassSoundFilter;
  fields.Inherit<BaseSoundFilter>()
      .Add("CuttoffFrequency", &This::CuttoffFrequency)
      .Add("LowpassResonanceQ", &This::LowpassResonanceQ);
}

void OnEnableLowPassSoundFilter::WriteSettings(Engine::LowPassFilter& filter) const {
  // Takes out what lies above the cutoff, so a lower value leaves a duller sound.
  filter.SetSettings(
      {.cutoffFrequency = static_cast<float>(CuttoffFrequency), .resonanceQ = LowpassResonanceQ});
}

void OnEnableReverbSoundFilter::Describe(Engine::Fields<OnEnableReverbSoundFilter>& fields) {
  using This = OnEnableReverbSoundFilter;
  // A new value needs an entry here and in WriteSettings; with only the first it would be read but
  // not reach the filter.
  fields.Inherit<BaseSoundFilter>()
      .Add("DryLevel", &This::DryLevel)
      .Add("Room", &This::Room)
      .Add("RoomHighFreq", &This::RoomHighFreq)
      .Add("RoomLowFreq", &This::RoomLowFreq)
      .Add("DecayTime", &This::DecayTime)
      .Add("DecayHighFreqRatio", &This::DecayHighFreqRatio)
      .Add("ReflectionsLevel", &This::ReflectionsLevel)
      .Add("ReflectionsDelay", &This::ReflectionsDelay)
      .Add("ReverbLevel", &This::ReverbLevel)
      .Add("ReverbDelay", &This::ReverbDelay)
      .Add("HighFreqReference", &This::HighFreqReference)
      .Add("LowFreqReference", &This::LowFreqReference)
      .Add("Diffusion", &This::Diffusion)
      .Add("Density", &This::Density);
}

void OnEnableReverbSoundFilter::WriteSettings(Engine::ReverbFilter& filter) const {
  // Only the two delays, the decay time and the decay ratio are passed without a cast.
  filter.SetSettings({.dryLevel = static_cast<float>(DryLevel),
                      .room = static_cast<float>(Room),
                      .roomHighFreq = static_cast<float>(RoomHighFreq),
                      .roomLowFreq = static_cast<float>(RoomLowFreq),
                      .decayTime = DecayTime,
                      .decayHighFreqRatio = DecayHighFreqRatio,
                      .reflectionsLevel = static_cast<float>(ReflectionsLevel),
                      .reflectionsDelay = ReflectionsDelay,
                      .reverbLevel = static_cast<float>(ReverbLevel),
                      .reverbDelay = ReverbDelay,
                      .highFreqReference = static_cast<float>(HighFreqReference),
                      .lowFreqReference = static_cast<float>(LowFreqReference),
                      .diffusion = static_cast<float>(Diffusion),
                      .density = static_cast<float>(Density)});
}

}  // namespace Drov::inline Sound
