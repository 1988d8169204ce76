#pragma once

#include "engine/input/input_action.h"
#include "presentation/input/game_actions_map.h"

namespace Drov {

/// What the player can do in the game, bound to its keys and controller buttons.
class PlayerInputs : public Engine::ActionSet {
 public:
  PlayerInputs();

  /// Null for the codes that name no single action.
  const Engine::InputAction* ActionOf(GameActionsMap code) const;

  Engine::InputAction& Confirm = CreateAction("Interaction");
  Engine::InputAction& Cancel = CreateAction("Cancel");
  Engine::InputAction& Left = CreateAction("Move Left");
  Engine::InputAction& Right = CreateAction("Move Right");
  Engine::InputAction& Up = CreateAction("Move Up");
  Engine::InputAction& Down = CreateAction("Move Down");
  Engine::InputAction& Start = CreateAction("Start");
  Engine::InputAction& Select = CreateAction("Select");
  Engine::InputAction& Skill1 = CreateAction("Skill1");
  Engine::InputAction& Skill2 = CreateAction("Skill2");
  Engine::InputAction& Skill3 = CreateAction("Skill3");
  Engine::InputAction& RightNavigation = CreateAction("Zoom In");
  Engine::InputAction& LeftNavigation = CreateAction("Zoom Out");
};

}  // namespace Drov
