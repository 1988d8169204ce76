#pragma once

#include <span>
#include <vector>

#include "core/framework/singleton.h"
#include "core/framework/zor_log.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/base/event.h"
#include "engine/scene/template.h"
#include "presentation/sound/audio_room.h"
#include "presentation/sound/effect_sound_source.h"

namespace Drov::inline Sound {

/// How a positional loop is heard.
struct SoundOptions {
  float Pitch = 1;
  float MinDistance = 1;
  float MaxDistance = 20;
};

/// The scene's music, ambience and effects, at the volumes the player has chosen.
class SoundManager : public Singleton<SoundManager> {
 public:
  using ChangeVolumeAction = Engine::Event<float>;
  /// Gives the new music volume.
  static inline ChangeVolumeAction OnThemeVolumeChange;

  static void Describe(Engine::Fields<SoundManager>& fields);

  void Awake() override;
  void CheckData() override;

  Engine::AudioSource* ThemeSource() const { return themeSource_; }
  Engine::AudioSource* EnvironmentalSource() const { return environmentalSource_; }
  Engine::AudioListener* AudioListener() const { return audioListener_; }

  // Effects. Each gives the pooled source that plays it, or null when there is nothing to play.

  EffectSoundSource* PlaySound(SoundClip clip);
  EffectSoundSource* PlayRandomSound(std::span<const SoundClip> clips);
  /// Goes on until the source's `StopSound`.
  EffectSoundSource* PlayAndLoopRandomSound(std::span<const SoundClip> clips);
  /// A positional loop, heard from wherever the caller puts the source's object.
  EffectSoundSource* PlayAndLoopSpecificSound(SoundClip clip, SoundOptions soundOptions);
  /// Fades out every positional loop.
  void ClearSpecificSound();

  EffectSoundSource* GetSoundSource();
  /// Makes the source follow the effects volume and the game's pause.
  void RegisterAudioSource(Engine::AudioSource* source);
  int RegisteredSourceCount() const { return static_cast<int>(soundSources_.size()); }
  void PauseAllSFX();
  void ResumeAllSFX();
  void StopSounds();
  /// Fades out and stops every effect, whichever clip is given.
  void PauseSound(SoundClip clip);
  /// Destroys every child but the theme's and the ambience's.
  void ClearSounds();

  // Music

  /// A theme that is playing already goes on, at the new clip's volume.
  void PlayTheme(SoundClip clip, bool loop, bool fade);
  /// Starts the clip from its beginning.
  void ChangeTheme(SoundClip clip, bool loop);
  Engine::Routine FadeToNewTheme(SoundClip clip, bool loop);
  /// Plays the room's intro once, and then its loop.
  void ChangeMusic(const AudioRoom& newAudioRoom);
  void PlayMainMenuTheme();
  void PlayCurrentTheme();
  void StopTheme();
  void ChangeThemeVolume(float volume, float fadeDuration);
  void ChangeThemeVolume(SoundClip clip);
  Engine::AudioClip GetTheme() const { return themeSource_->Clip(); }
  /// The ordinary level of the current theme, as a share of the music volume.
  float ThemeClipVolume() const { return themeSourceClip_.Volume; }

  // Ambience

  /// An empty clip fades the ambience out. The fade takes 0.5 s whatever `fadeTime` says.
  void PlayEnvironmetal(SoundClip clip, bool withFade, float fadeTime, bool loop);
  void ChangeEnvironmetalVolume(float volume, float fadeDuration);
  void ChangeEnvironmetalVolume(SoundClip clip);
  void StopEnvionmental();
  Engine::AudioClip GetEnvionmental() const { return environmentalSource_->Clip(); }

  // Volumes

  void SetSFXVolume(float value);
  void SetMusicVolume(float value);
  void RefreshThemeVolume();
  /// Lasts across scenes, until `Unmute`. One-shots that start meanwhile are still heard.
  void Mute();
  void Unmute();

 private:
  struct RegisteredSource {
    Engine::Handle<Engine::AudioSource> AudioSource;
    float DefaultVolume = 1;
    /// A positional loop's second entry, which is dropped once the loop has ended.
    bool ofLoop = false;
  };

  static constexpr ZorLog<SoundManager> Log{};

  void PreparePool();
  template <class Function>
  void ForEachSource(Function function) {
    for (const RegisteredSource& entry : soundSources_) {
      if (entry.AudioSource) function(*entry.AudioSource);
    }
  }
  /// Replaces the source's fade by one to `factor` times one of the two volumes in force.
  void Fade(Engine::AudioSource* source, float SoundManager::*volume, float factor, float duration);
  Engine::Routine LoopAfterIntro(SoundClip intro, SoundClip loop);

  float themeFadeTime_ = 2;
  float pauseFadeTime_ = 0.2f;
  SoundClip mainMenuTheme_;
  Engine::Handle<Engine::AudioSource> themeSource_;
  Engine::Handle<Engine::AudioSource> environmentalSource_;
  Engine::Handle<Engine::AudioListener> audioListener_;
  Engine::Template soundPoolSystem_;

  float sfxVolume_ = 0;
  float musicVolume_ = 0;
  SoundClip themeSourceClip_;
  SoundClip environmentalSourceClip_;
  std::vector<RegisteredSource> soundSources_;
};

}  // namespace Drov::inline Sound
