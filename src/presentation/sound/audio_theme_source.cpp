/*
 * Exposes playing and stopping a music source as actions, and rescales its volume at each change
 * of the theme volume.
 */
#include "presentation/sound/audio_theme_source.h"

#include "presentation/sound/sound_manager.h"

namespace Drov::inline Sound {

void AudioThemeSource::Describe(Engine::Fields<AudioThemeSource>& fields) {
  fields.Add("audioSource", &AudioThemeSource::audioSource_)
      .Add("volumeMultiplier", &AudioThemeSource::volumeMultiplier_)
      .Action("PlayThemeSource", &AudioThemeSource::PlayThemeSource)
      .Action("StopThemeSource", &AudioThemeSource::StopThemeSource);
}

void AudioThemeSource::OnEnable() {
  // Changes sent while the component is disabled do not reach it.
  SoundManager::OnThemeVolumeChange.Subscribe(this, &AudioThemeSource::ChangeVolume);
}

void AudioThemeSource::OnDisable() { SoundManager::OnThemeVolumeChange.Unsubscribe(this); }

}  // namespace Drov::inline Sound
