/*
 * Plays effects on sources taken from a pool and controls them together. GetSoundSource tidies the
 * list of registered sources and then asks the pool for an object, which may yield nothing.
 * Pausing, stopping and fading walk that list through ForEachSource, whose callbacks must not add
 * or remove entries, as GetSoundSource and RegisterAudioSource do. Positional loops are recognised
 * by a tag on their object.
 */
#include "core/pools/pool_dictionary.h"
#include "core/settings/game_prefs.h"
#include "core/time/tween_map.h"
#include "engine/base/random.h"
#include "engine/time/tween.h"
#include "presentation/sound/sound_manager.h"

namespace Drov::inline Sound {
namespace {

using Engine::AudioSource;
using Engine::Tween;

constexpr std::string_view kLoopTag = "SpecificSound";
constexpr float kLoopFadeSeconds = 0.5f;

bool IsPositionalLoop(const AudioSource& source) { return source.Self()->Tag() == kLoopTag; }

Tween FadeOut(AudioSource& source, float duration) {
  return Tween::Property(&source, &AudioSource::Volume, &AudioSource::SetVolume, 0, duration);
}

}  // namespace

EffectSoundSource* SoundManager::PlaySound(SoundClip clip) {
  // The clip is tested first, so an empty one takes nothing from the pool.
  EffectSoundSource* source = clip.Sfx ? GetSoundSource() : nullptr;
  if (source) source->PlayAndDestroy(clip);
  return source;
}

EffectSoundSource* SoundManager::PlayRandomSound(std::span<const SoundClip> clips) {
  return clips.empty() ? nullptr : PlaySound(clips[Engine::Random::Shared().Index(clips.size())]);
}

EffectSoundSource* SoundManager::PlayAndLoopRandomSound(std::span<const SoundClip> clips) {
  EffectSoundSource* source = clips.empty() ? nullptr : GetSoundSource();
  if (source) source->PlayAndLoopRandomClips(clips);
  return source;
}

EffectSoundSource* SoundManager::PlayAndLoopSpecificSound(SoundClip clip,
                                                          SoundOptions soundOptions) {
  if (!clip.Sfx) return nullptr;
  // Completes loop fades that are still running, so their StopSound cannot come later and cut a
  // source that has been handed out again.
  Tween::KillId(TweenMap::SPECIFIC_SOUND, Tween::Ending::Complete);
  EffectSoundSource* source = GetSoundSource();
  if (!source) return nullptr;

  source->Self()->SetTag(std::string(kLoopTag));
  AudioSource* audio = source->AudioSrc();
  audio->SetPositional(true);
  audio->SetMaxDistance(soundOptions.MaxDistance);
  audio->SetMinDistance(soundOptions.MinDistance);
  audio->SetPitch(soundOptions.Pitch);
  source->PlayAndLoop(clip);
  // Carries the clip's own volume. With a clip at 0.5 and effects at 0.6, SetSFXVolume leaves the
  // loop at 0.3, whatever the source's first entry says.
  soundSources_.push_back({audio, clip.Volume, true});
  return source;
}

void SoundManager::ClearSpecificSound() {
  ForEachSource([](AudioSource& audio) {
    if (!IsPositionalLoop(audio)) return;
    // The second visit replaces the fade begun by the first.
    Tween::KillTarget(&audio);  // A loop is listed twice.
    auto* source = audio.Self()->Get<EffectSoundSource>();
    FadeOut(audio, kLoopFadeSeconds).SetId(TweenMap::SPECIFIC_SOUND).OnComplete(source, [source] {
      source->StopSound();
    });
  });
}

EffectSoundSource* SoundManager::GetSoundSource() {
  std::erase_if(soundSources_, [](const RegisteredSource& entry) {
    // The null test must come first, as the tag is read through the source. A loop's extra entry
    // goes once its object has lost the tag.
    return !entry.AudioSource || (entry.ofLoop && !IsPositionalLoop(*entry.AudioSource));
  });
  const Engine::Object* object = PoolDictionary::GetPoolObject(PoolMap::SOUND_MANAGER);
  return object ? object->Get<EffectSoundSource>() : nullptr;
}

void SoundManager::RegisterAudioSource(AudioSource* source) {
  // Reads the volume before scaling it: a source at 0.5 with effects at 0.4 keeps 0.5 as its
  // default and sounds at 0.2. Register a source once, or 0.2 would be taken for its default.
  soundSources_.push_back({source, source->Volume()});
  source->SetVolume(sfxVolume_ * source->Volume());
}

void SoundManager::PauseAllSFX() { ForEachSource(std::mem_fn(&AudioSource::Pause)); }

void SoundManager::ResumeAllSFX() { ForEachSource(std::mem_fn(&AudioSource::Resume)); }

void SoundManager::StopSounds() {
  ForEachSource([](AudioSource& source) {
    source.SetClip({});
    source.Stop();
  });
}

void SoundManager::PauseSound(SoundClip /*clip*/) {
  ForEachSource([this](AudioSource& source) {
    // An idle source may be handed out before the fade ends, and its new sound must not be cut.
    if (!source.IsActiveAndEnabled()) return;
    FadeOut(source, pauseFadeTime_).SetEase(Engine::Ease::Linear).OnComplete(&source, [&source] {
      // The fade has left the volume at 0, which would otherwise stay on the source.
      source.SetVolume(GamePrefs::SFXVolume());
      source.Stop();
    });
  });
}

}  // namespace Drov::inline Sound
