#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "presentation/sound/sound_clip.h"

namespace Drov {

inline namespace Enemy {
class EnemyBehaviour;
}

/// Turns the events of the clips beside it into calls on whoever is animated, or on the game's
/// services. The events are listed in `Describe`; one that needs an enemy does nothing elsewhere.
class AnimatorEventCaller : public Engine::Component {
 public:
  struct RandomSoundClips {
    static void Describe(Engine::Fields<RandomSoundClips>& fields);

    std::vector<SoundClip> RandomClips;
  };

  static void Describe(Engine::Fields<AnimatorEventCaller>& fields);
  /// The clips are only being shown, behind the pause menu or the victory screen. Events that would
  /// change the game are dropped meanwhile.
  static bool PlayingMovelist();

  void Start() override;

  /// Null on anything but an enemy.
  EnemyBehaviour* EnemyScript() const;
  /// In whose name the input is locked, the HUD shown and the camera zoomed.
  const Engine::Tracked* Owner() const;
  void PlayEventSound(int index) const;

 private:
  std::vector<RandomSoundClips> eventSounds_;
  Engine::Handle<EnemyBehaviour> enemyScript_;
};

}  // namespace Drov
