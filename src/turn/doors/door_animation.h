#pragma once

#include <vector>

#include "core/framework/base_component.h"
#include "presentation/sound/sound_clip.h"

namespace Engine {
class Animator;
}

namespace Drov {

inline namespace Sound {
class EffectSoundSource;
}

inline namespace Element {

/// A gate in the room's art. Its clip has the name of the animated object.
class DoorAnimation : public BaseComponent {
 public:
  static constexpr std::string_view ANIMATION_DIRECTION = "direction";

  static void Describe(Engine::Fields<DoorAnimation>& fields);

  void Play();
  void PlayBackwards();
  /// The hero goes through.
  void PlayTransitionDoor();
  /// A swinging gate never holds the hero back.
  bool isPlaying() const { return false; }

 private:
  void PlaySound();
  void StopOpeningSound();
  /// 1 opens and -1 shuts, from wherever the gate stands.
  void PlayAnimation(float direction);

  Engine::Handle<Engine::Object> objAnimation_;
  Engine::Handle<Engine::Animator> animator_;
  std::vector<SoundClip> audioDoorClip_;
  std::vector<SoundClip> doorTransitionSFXClip_;
  std::vector<SoundClip> doorCloseSFXClip_;
  Engine::Handle<EffectSoundSource> lastDoorSFXClip_;
};

}  // namespace Element
}  // namespace Drov
