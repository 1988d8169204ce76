#pragma once

#include "engine/audio/audio_source.h"

namespace Drov::inline Sound {

/// A layer of music beside the theme, which follows the music volume.
class AudioThemeSource : public Engine::Component {
 public:
  static void Describe(Engine::Fields<AudioThemeSource>& fields);

  void OnEnable() override;
  void OnDisable() override;

  void ChangeVolume(float volume) { audioSource_->SetVolume(volumeMultiplier_ * volume); }
  void PlayThemeSource() { audioSource_->Play(); }
  void StopThemeSource() { audioSource_->Stop(); }

 protected:
  Engine::Handle<Engine::AudioSource> audioSource_;
  float volumeMultiplier_ = 1;
};

}  // namespace Drov::inline Sound
