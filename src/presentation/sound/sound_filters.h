/*
 * Pairs six engine audio filters with components that hold their settings. The values sit in
 * public fields with in-class defaults, and the override of WriteSettings is handed the filter to
 * fill. That override is private, so it is reached through the base and not through these types.
 * It is also const: it may change the filter but not the component's fields.
 */
#pragma once

#include "engine/audio/audio_filters.h"
#include "presentation/sound/base_sound_filter.h"

// The units of these settings are in engine/audio/mixer/filter_settings.h.

namespace Drov::inline Sound {

class OnEnableChorusSoundFilter : public BaseSoundFilter<Engine::ChorusFilter> {
 public:
  static void Describe(Engine::Fields<OnEnableChorusSoundFilter>& fields);

  float DryMix = 1;
  float WetMix1 = 0.5f;
  float WetMix2 = 0.5f;
  float WetMix3 = 0.5f;
  // A whole number, so a fractional value assigned here loses its fraction: 40.9 becomes 40.
  int Delay = 40;
  float Rate = 0.8f;
  float Depth = 0.03f;

 private:
  void WriteSettings(Engine::ChorusFilter& filter) const override;
};

class OnEnableDistortionSoundFilter : public BaseSoundFilter<Engine::DistortionFilter> {
 public:
  static void Describe(Engine::Fields<OnEnableDistortionSoundFilter>& fields);

  float DistortionLevel = 0.5f;

 private:
  void WriteSettings(Engine::DistortionFilter& filter) const override;
};

class OnEnableEchoSoundFilter : public BaseSoundFilter<Engine::EchoFilter> {
 public:
  static void Describe(Engine::Fields<OnEnableEchoSoundFilter>& fields);

  int Delay = 500;
  float DecayRatio = 0.5f;
  float WetMix = 1;
  float DryMix = 1;

 private:
  void WriteSettings(Engine::EchoFilter& filter) const override;
};

class OnEnableHighPassSoundFilter : public BaseSoundFilter<Engine::HighPassFilter> {
 public:
  static void Describe(Engine::Fields<OnEnableHighPassSoundFilter>& fields);

  // A high-pass filter weakens what lies below its cutoff and a low-pass filter what lies above,
  // so the equal defaults of the two classes keep opposite parts of the sound.
  int CuttoffFrequency = 5000;
  float HighpassResonanceQ = 1;

 private:
  void WriteSettings(Engine::HighPassFilter& filter) const override;
};

class OnEnableLowPassSoundFilter : public BaseSoundFilter<Engine::LowPassFilter> {
 public:
  static void Describe(Engine::Fields<OnEnableLowPassSoundFilter>& fields);

  int CuttoffFrequency = 5000;
  float LowpassResonanceQ = 1;

 private:
  void WriteSettings(Engine::LowPassFilter& filter) const override;
};

class OnEnableReverbSoundFilter : public BaseSoundFilter<Engine::ReverbFilter> {
 public:
  static void Describe(Engine::Fields<OnEnableReverbSoundFilter>& fields);

  int DryLevel = 0;
  int Room = 0;
  int RoomHighFreq = 0;
  int RoomLowFreq = 0;
  float DecayTime = 1;
  float DecayHighFreqRatio = 0.5f;
  int ReflectionsLevel = -10000;
  float ReflectionsDelay = 0;
  int ReverbLevel = 0;
  // A float, unlike the Delay of the chorus and the echo: as an int, 0.04 would become 0.
  float ReverbDelay = 0.04f;
  int HighFreqReference = 5000;
  int LowFreqReference = 250;
  int Diffusion = 100;
  int Density = 100;

 private:
  void WriteSettings(Engine::ReverbFilter& filter) const override;
};

}  // namespace Drov::inline Sound
