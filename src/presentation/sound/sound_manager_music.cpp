/*
 * Runs the theme and the ambience, each on one source of its own. New themes go through
 * ChangeTheme, which stops the old one, restarts the source and fades to the clip's volume.
 * Gradual volume changes go through Fade, which keeps one fade per source and follows the player's
 * volumes. A room's intro is watched by a tagged routine that StopTheme kills.
 */
#include "engine/time/tween.h"
#include "presentation/sound/sound_manager.h"

namespace Drov::inline Sound {
namespace {

using Engine::Tween;

constexpr std::string_view kIntroTag = "ChangeTheme";
constexpr float kVolumeFadeSeconds = 0.5f;

void Restart(Engine::AudioSource& source, Engine::AudioClip clip, bool loop) {
  source.Stop();
  source.SetLoop(loop);
  source.SetClip(clip);
  source.Play();
}

}  // namespace

void SoundManager::PlayTheme(SoundClip clip, bool loop, bool fade) {
  // Comes before the early return, so a theme that is already playing still takes the new volume.
  ChangeThemeVolume(clip);
  if (clip.Sfx == GetTheme()) return;
  if (fade) {
    Engine::Scheduler::Run(this, FadeToNewTheme(clip, true));
  } else {
    ChangeTheme(clip, loop);
  }
}

void SoundManager::ChangeTheme(SoundClip clip, bool loop) {
  StopTheme();
  Restart(*themeSource_, clip.Sfx, loop);
  ChangeThemeVolume(clip.Volume, themeFadeTime_ / 2);
}

Engine::Routine SoundManager::FadeToNewTheme(SoundClip clip, bool loop) {
  ChangeThemeVolume(0, themeFadeTime_ / 2);
  // Waits out the fade above: with a themeFadeTime_ of 2, one second down and then one second up
  // in ChangeTheme.
  co_await Engine::Seconds(themeFadeTime_ / 2);
  ChangeTheme(clip, loop);
}

void SoundManager::ChangeMusic(const AudioRoom& newAudioRoom) {
  PlayTheme(newAudioRoom.IntroAudio, false, false);
  // Started after PlayTheme, whose StopTheme would otherwise kill it.
  Engine::Scheduler::Run(this, LoopAfterIntro(newAudioRoom.IntroAudio, newAudioRoom.LoopAudio),
                         kIntroTag);
}

Engine::Routine SoundManager::LoopAfterIntro(SoundClip intro, SoundClip loop) {
  while (!Engine::Approximately(themeSource_->Time(), intro.Sfx.Length())) {
    co_await Engine::NextFrame();
    // The position can miss the clip's exact end between two frames, so the end of playback also
    // ends the wait.
    if (!themeSource_->IsPlaying()) break;
  }
  // ChangeTheme kills the routines tagged kIntroTag, this one included, so nothing should follow.
  ChangeTheme(loop, true);
}

void SoundManager::PlayMainMenuTheme() { PlayTheme(mainMenuTheme_, true, false); }

// The clip is read before ChangeTheme empties the source.
void SoundManager::PlayCurrentTheme() { ChangeTheme({GetTheme()}, true); }

void SoundManager::StopTheme() {
  Engine::Scheduler::Kill(kIntroTag);
  themeSource_->Stop();
  themeSource_->SetClip({});
}

void SoundManager::ChangeThemeVolume(float volume, float fadeDuration) {
  Fade(themeSource_, &SoundManager::musicVolume_, volume, fadeDuration);
}

void SoundManager::ChangeThemeVolume(SoundClip clip) {
  themeSourceClip_ = clip;
  ChangeThemeVolume(clip.Volume, kVolumeFadeSeconds);
}

void SoundManager::PlayEnvironmetal(SoundClip clip, bool withFade, float /*fadeTime*/, bool loop) {
  if (!clip.Sfx) {
    // The clip stays on the source, so asking for it again only raises the volume.
    ChangeEnvironmetalVolume(0, kVolumeFadeSeconds);
    return;
  }
  if (clip.Sfx != GetEnvionmental()) {
    if (withFade) environmentalSource_->SetVolume(0);
    Restart(*environmentalSource_, clip.Sfx, loop);
  }
  ChangeEnvironmetalVolume(clip);
}

void SoundManager::ChangeEnvironmetalVolume(float volume, float fadeDuration) {
  Fade(environmentalSource_, &SoundManager::sfxVolume_, volume * environmentalSourceClip_.Volume,
       fadeDuration);
}

void SoundManager::ChangeEnvironmetalVolume(SoundClip clip) {
  // Stored first, because the call below multiplies by this clip's volume.
  environmentalSourceClip_ = clip;
  ChangeEnvironmetalVolume(1, kVolumeFadeSeconds);
}

void SoundManager::StopEnvionmental() {
  environmentalSource_->Stop();
  environmentalSource_->SetClip({});
}

void SoundManager::Fade(Engine::AudioSource* source, float SoundManager::*volume, float factor,
                        float duration) {
  Tween::KillTarget(source);
  const Engine::Handle manager = this;
  const float volumeAtStart = this->*volume;
  Tween::Start(source, duration, [=]() -> Tween::Apply {
    return [=, from = source->Volume()](float t) {
      // A change of volume overtakes the fade. Otherwise music that was started during a muted
      // load would go on fading to silence after the game is unmuted.
      const float volumeNow = manager ? manager.Get()->*volume : volumeAtStart;
      // With a factor of 0.8, a fade from 0.2 at a volume of 0.5 aims at 0.4 and is at 0.3
      // halfway. If the volume changes from 0 to 0.5 meanwhile, the source goes straight to 0.4.
      source->SetVolume(Engine::Lerp(from, volumeNow * factor, volumeNow == volumeAtStart ? t : 1));
    };
  });
}

}  // namespace Drov::inline Sound
