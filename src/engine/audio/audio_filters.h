#pragma once

#include "engine/audio/mixer/filter_settings.h"
#include "engine/scene/component.h"

namespace Engine {

/// While enabled, acts on the source of its object, or on everything if its object is a listener.
/// Its data fields are the members of `Settings`.
template <class Settings>
class AudioFilter : public Component, public Settings {
 public:
  static void Describe(Fields<AudioFilter>& fields);

  const Settings& GetSettings() const { return *this; }
  /// Heard at once, whereas a member that is assigned waits until the filter is next enabled.
  void SetSettings(const Settings& settings);

  void OnEnable() override;
  void OnDisable() override;
  void CheckData() override;
};

using ChorusFilter = AudioFilter<Audio::ChorusSettings>;
using DistortionFilter = AudioFilter<Audio::DistortionSettings>;
using EchoFilter = AudioFilter<Audio::EchoSettings>;
using HighPassFilter = AudioFilter<Audio::HighPassSettings>;
using LowPassFilter = AudioFilter<Audio::LowPassSettings>;
using ReverbFilter = AudioFilter<Audio::ReverbSettings>;

}  // namespace Engine
