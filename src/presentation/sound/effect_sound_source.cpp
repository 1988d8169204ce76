/*
 * Plays sound effects on pooled objects, once, in a loop or as an endless random series. The
 * effects volume is multiplied by the clip's own, and OnDisable resets the source for its next
 * use.
 */
#include "presentation/sound/effect_sound_source.h"

#include "core/pools/pool_dictionary.h"
#include "core/settings/game_prefs.h"
#include "engine/base/random.h"
#include "engine/time/tween.h"
#include "presentation/sound/sound_manager.h"

namespace Drov::inline Sound {

void EffectSoundSource::Awake() {
  audioSrc_ = Self()->Get<Engine::AudioSource>();
  // Without a manager the source still works, but is not registered.
  if (SoundManager* manager = SoundManager::Instance()) manager->RegisterAudioSource(audioSrc_);
}

void EffectSoundSource::OnDisable() {
  Engine::Tween::KillTarget(audioSrc_);
  Self()->SetTag({});
  audioSrc_->SetLoop(false);
  audioSrc_->SetClip({});
  audioSrc_->SetVolume(1);
  audioSrc_->SetPitch(1);
  audioSrc_->SetPositional(false);
}

void EffectSoundSource::PlayAndDestroy(SoundClip clip) {
  audioSrc_->Stop();
  PlayOnce(clip);
  // A clip of 3 seconds holds the object for 6.
  StartRoutine(StopAfter(2 * clip.Sfx.Length()));
}

void EffectSoundSource::PlayAndLoop(SoundClip clip) {
  audioSrc_->SetClip(clip.Sfx);
  audioSrc_->SetLoop(true);
  audioSrc_->SetVolume(GamePrefs::SFXVolume() * clip.Volume);
  audioSrc_->Play();
}

void EffectSoundSource::PlayAndLoopRandomClips(std::span<const SoundClip> clips) {
  // The routine gets its own copy of the clips, as it outlives the span passed in. An empty list
  // would leave it nothing to draw from.
  if (!clips.empty()) StartRoutine(LoopRandomClips({clips.begin(), clips.end()}));
}

void EffectSoundSource::StopSound() {
  // Deactivating the object stops its routines and its playback.
  if (PoolSystem* pool = PoolDictionary::GetInstance(PoolMap::SOUND_MANAGER)) {
    pool->ReturnObjectToPool(Self());
  } else {
    Self()->SetActive(false);
  }
}

void EffectSoundSource::PlayOnce(SoundClip clip) {
  audioSrc_->SetVolume(1);
  // An effects volume of 0.5 and a clip volume of 0.8 give a scale of 0.4.
  audioSrc_->PlayOneShot(clip.Sfx, GamePrefs::SFXVolume() * clip.Volume);
}

Engine::Routine EffectSoundSource::StopAfter(float seconds) {
  co_await Engine::RealSeconds(seconds);
  StopSound();
}

Engine::Routine EffectSoundSource::LoopRandomClips(std::vector<SoundClip> clips) {
  while (true) {
    // Each draw is independent, so a clip may follow itself.
    const SoundClip clip = clips[Engine::Random::Shared().Index(clips.size())];
    PlayOnce(clip);
    co_await Engine::RealSeconds(clip.Sfx.Length());
  }
}

}  // namespace Drov::inline Sound
