#pragma once

#include <span>
#include <vector>

#include "engine/audio/audio_source.h"
#include "presentation/sound/sound_clip.h"

namespace Drov::inline Sound {

/// An object of the sound pool. It times itself in real time, so it ends on time in a pause too.
class EffectSoundSource : public Engine::Component {
 public:
  void Awake() override;
  /// However it goes back to the pool, its next user finds it as new.
  void OnDisable() override;

  Engine::AudioSource* AudioSrc() const { return audioSrc_; }

  /// Plays the clip once, and goes back to the pool after twice its length.
  void PlayAndDestroy(SoundClip clip);
  void PlayAndLoop(SoundClip clip);
  /// Plays clips back to back, each chosen anew.
  void PlayAndLoopRandomClips(std::span<const SoundClip> clips);
  /// Stops, and goes back to the pool.
  void StopSound();

 private:
  void PlayOnce(SoundClip clip);
  Engine::Routine StopAfter(float seconds);
  Engine::Routine LoopRandomClips(std::vector<SoundClip> clips);

  Engine::Handle<Engine::AudioSource> audioSrc_;
};

}  // namespace Drov::inline Sound
