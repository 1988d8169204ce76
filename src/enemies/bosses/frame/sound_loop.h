#pragma once

#include <span>
#include <utility>

#include "presentation/sound/effect_sound_source.h"
#include "presentation/sound/sound_manager.h"

namespace Drov::inline Enemy {

/// A sound that goes on for as long as a boss is in some state.
class SoundLoop {
 public:
  /// In place of what it was playing.
  void Play(std::span<const SoundClip> clips) {
    Stop();
    source_ = SoundManager::Instance()->PlayAndLoopRandomSound(clips);
  }

  void Stop() {
    if (EffectSoundSource* source = std::exchange(source_, nullptr)) source->StopSound();
  }

 private:
  Engine::Handle<EffectSoundSource> source_;
};

}  // namespace Drov::inline Enemy
