#pragma once

#include <optional>

#include "core/framework/base_component.h"
#include "engine/input/input_action.h"

namespace Drov {

/// The actions that drive menus.
class InputsGUIActions : public Engine::ActionSet {
 public:
  InputsGUIActions();

  Engine::InputAction& Submit = CreateAction("Submit");
  Engine::InputAction& Cancel = CreateAction("Cancel");
  Engine::InputAction& Left = CreateAction("Move Left");
  Engine::InputAction& Right = CreateAction("Move Right");
  Engine::InputAction& Up = CreateAction("Move Up");
  Engine::InputAction& Down = CreateAction("Move Down");
  const Engine::TwoAxisAction Move{Left, Right, Down, Up};
};

/// Hands the menu actions to the `InputModule` on its object.
class InputsGUI : public BaseComponent {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<InputsGUIActions> actions_;
};

}  // namespace Drov
