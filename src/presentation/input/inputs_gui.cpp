/*
 * Binds menu actions to controller and keyboard, and lends them to the `InputModule` while the
 * component is enabled. `OnEnable` builds a fresh set and `OnDisable` destroys it.
 */
#include "presentation/input/inputs_gui.h"

#include "engine/ui/controls/input_module.h"

namespace Drov {

using Engine::Key;
using Pad = Engine::PadControl;

InputsGUIActions::InputsGUIActions() {
  Submit.AddBindings({Pad::Action1, Key::Return});
  Cancel.AddBindings({Pad::Action2, Key::Escape});
  Up.AddBindings({Pad::LeftStickUp, Pad::DPadUp, Key::UpArrow});
  Down.AddBindings({Pad::LeftStickDown, Pad::DPadDown, Key::DownArrow});
  Left.AddBindings({Pad::LeftStickLeft, Pad::DPadLeft, Key::LeftArrow});
  Right.AddBindings({Pad::LeftStickRight, Pad::DPadRight, Key::RightArrow});
}

void InputsGUI::OnEnable() {
  actions_.emplace();
  if (auto* module = Self()->Get<Engine::InputModule>()) {
    module->Bind({&actions_->Submit, &actions_->Cancel, &actions_->Move});
  }
}

void InputsGUI::OnDisable() {
  // The module was given addresses inside `actions_`, so it must be emptied before the set is
  // destroyed.
  if (auto* module = Self()->Get<Engine::InputModule>()) module->Bind({});
  actions_.reset();
}

}  // namespace Drov
