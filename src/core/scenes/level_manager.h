#pragma once

#include "core/framework/base_component.h"

namespace Drov {

inline namespace Player {
class PlayerController;
}

/// What a scene knows of the level being played.
class LevelManager : public BaseComponent {
 public:
  /// None until the level controller spawns the hero.
  Engine::Handle<PlayerController> Player;
  /// The stage or shrine has been finished.
  bool LevelFinish = false;
};

}  // namespace Drov
