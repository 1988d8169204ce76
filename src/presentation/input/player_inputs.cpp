/*
 * Sets the default bindings of the in-game actions and finds an action by its code. Several inputs
 * share one action, so callers ask about the action and not about a device.
 */
#include "presentation/input/player_inputs.h"

namespace Drov {

using Engine::Key;
using Pad = Engine::PadControl;

PlayerInputs::PlayerInputs() {
  Start.AddBindings({Key::Escape, Pad::Start});
  Select.AddBindings({Key::Tab, Pad::Back});
  Cancel.AddBindings({Key::Backspace, Pad::Action2});
  // Return and Action1 also drive Submit in `InputsGUIActions`, so one press can reach both sets;
  // `InputManager` checks whether a control took it before making a tap.
  Confirm.AddBindings({Key::Return, Pad::Action1});
  Up.AddBindings({Key::W, Key::UpArrow, Pad::DPadUp, Pad::LeftStickUp});
  Down.AddBindings({Key::S, Key::DownArrow, Pad::DPadDown, Pad::LeftStickDown});
  Left.AddBindings({Key::A, Key::LeftArrow, Pad::DPadLeft, Pad::LeftStickLeft});
  Right.AddBindings({Key::D, Key::RightArrow, Pad::DPadRight, Pad::LeftStickRight});
  Skill1.AddBindings({Key::Key1, Pad::Action3});
  Skill2.AddBindings({Key::Key2, Pad::Action4});
  Skill3.AddBindings({Key::Key3, Pad::RightTrigger});
  LeftNavigation.AddBindings({Key::PageUp, Key::F1, Pad::LeftBumper});
  RightNavigation.AddBindings({Key::PageDown, Key::F2, Pad::RightBumper});
}

const Engine::InputAction* PlayerInputs::ActionOf(GameActionsMap code) const {
  using enum GameActionsMap;
  // Built on each call, because the pointers lead to this instance's own actions. An action added
  // to the class must be listed here too, or its code gives null.
  const std::pair<GameActionsMap, const Engine::InputAction*> actions[] = {
      {CONFIRM, &Confirm},
      {CANCEL, &Cancel},
      {START, &Start},
      {SELECT, &Select},
      {SKILL1, &Skill1},
      {SKILL2, &Skill2},
      {SKILL3, &Skill3},
      {LEFT_NAVIGATION, &LeftNavigation},
      {RIGHT_NAVIGATION, &RightNavigation}};
  for (const auto& [named, action] : actions) {
    if (named == code) return action;
  }
  return nullptr;
}

}  // namespace Drov
