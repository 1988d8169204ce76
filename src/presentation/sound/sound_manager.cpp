/*
 * Sets the manager up for its scene and applies the player's volumes. Awake fills the list of
 * pooled sources before it sets the volumes, because SetSFXVolume works by walking that list. What
 * is heard is a clip's or source's own volume times the player's. Muting keeps the previous
 * volumes in global variables, so the manager of a later scene can restore them.
 */
#include "presentation/sound/sound_manager.h"

#include "core/pools/pool_dictionary.h"
#include "core/settings/game_global_variables.h"
#include "core/settings/game_prefs.h"

namespace Drov::inline Sound {

void SoundManager::Describe(Engine::Fields<SoundManager>& fields) {
  fields.Add("themeFadeTime", &SoundManager::themeFadeTime_)
      .Add("pauseFadeTime", &SoundManager::pauseFadeTime_)
      .Add("mainMenuTheme", &SoundManager::mainMenuTheme_)
      .Add("themeSource", &SoundManager::themeSource_)
      .Add("environmentalSource", &SoundManager::environmentalSource_)
      .Add("audioListener", &SoundManager::audioListener_)
      .Add("soundPoolSystem", &SoundManager::soundPoolSystem_)
      .Action("PlaySound", &SoundManager::PlaySound)
      .Action<std::vector<SoundClip>>("PlayRandomSound",
                                      std::mem_fn(&SoundManager::PlayRandomSound))
      .Action("PlayMainMenuTheme", &SoundManager::PlayMainMenuTheme);
}

void SoundManager::CheckData() {
  // Later methods use the theme and ambience sources without testing them.
  if (!themeSource_ || !environmentalSource_ || !audioListener_ || !soundPoolSystem_) {
    throw Engine::DataError(
        Self()->Path() +
        ": SoundManager needs themeSource, environmentalSource, audioListener and soundPoolSystem");
  }
}

void SoundManager::Awake() {
  Singleton::Awake();
  PreparePool();
  SetMusicVolume(GamePrefs::MusicVolume());
  SetSFXVolume(GamePrefs::SFXVolume());
}

void SoundManager::PreparePool() {
  constexpr std::size_t kUsualSourceCount = 70;
  // Only saves reallocations; the list may grow beyond it.
  soundSources_.reserve(kUsualSourceCount);

  PoolSystem* pool = PoolDictionary::GetInstance(PoolMap::SOUND_MANAGER);
  if (!pool) {
    soundPoolSystem_.Instantiate();
    return;
  }
  pool->ResetPool();
  // The pool outlives scenes, and its sources registered with the manager of an earlier one.
  for (const Engine::Object* object : pool->GetList()) {
    if (object) soundSources_.push_back({object->Get<Engine::AudioSource>()});
  }
}

void SoundManager::ClearSounds() {
  for (Engine::Object* child : Self()->Children()) {
    if (child->Name() != "Theme" && child->Name() != "Environmental") child->Destroy();
  }
}

void SoundManager::SetSFXVolume(float value) {
  if (value == sfxVolume_) return;
  // A positional loop's second entry comes later in the list, so its clip's volume is the one that
  // stays.
  for (const RegisteredSource& entry : soundSources_) {
    if (entry.AudioSource) entry.AudioSource->SetVolume(entry.DefaultVolume * value);
  }
  environmentalSource_->SetVolume(environmentalSourceClip_.Volume * value);
  sfxVolume_ = value;
}

void SoundManager::SetMusicVolume(float value) {
  // Stored first, since RefreshThemeVolume reads it.
  musicVolume_ = value;
  RefreshThemeVolume();
  OnThemeVolumeChange.Raise(value);
}

void SoundManager::RefreshThemeVolume() {
  themeSource_->SetVolume(musicVolume_ * themeSourceClip_.Volume);
}

void SoundManager::Mute() {
  // Without this test a second call would save 0 over the real volume, say 0.8, and Unmute would
  // restore silence.
  if (GameGlobalVariables::isSoundMute) return;
  // Must be saved before SetSFXVolume overwrites sfxVolume_.
  GameGlobalVariables::previousSFXVolume = sfxVolume_;
  SetSFXVolume(0);
  GameGlobalVariables::previousMusicVolume = musicVolume_;
  SetMusicVolume(0);
  GameGlobalVariables::isSoundMute = true;
}

void SoundManager::Unmute() {
  if (!GameGlobalVariables::isSoundMute) return;
  SetSFXVolume(GameGlobalVariables::previousSFXVolume);
  SetMusicVolume(GameGlobalVariables::previousMusicVolume);
  GameGlobalVariables::isSoundMute = false;
}

}  // namespace Drov::inline Sound
