#pragma once

#include "presentation/sound/audio_theme_source.h"

namespace Drov::inline Sound {

/// A second layer of the final fight's music, kept in step with the theme to the sample.
class BossFinalThemeSource : public AudioThemeSource {
 public:
  static void Describe(Engine::Fields<BossFinalThemeSource>& fields);

  void Awake() override;
  void Update() override;
  /// Starts it, unless it is playing, and lets it swell to the theme's volume.
  void FadeIn();

 private:
  float fadeTime_ = 3;
  Engine::Handle<Engine::AudioSource> themeSource_;
  /// How far it has been faded in, from 0 to 1.
  float presence_ = 0;
};

}  // namespace Drov::inline Sound
