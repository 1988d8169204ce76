#pragma once

#include <string>

#include "core/framework/base_component.h"
#include "engine/ui/controls/interface_listener.h"

namespace Drov {

inline namespace Utils {

/// Keeps only the selected one of a group of controls enabled.
class ButtonFocus : public BaseComponent, public Engine::InterfaceListener {
 public:
  void Start() override;
  void OnPointerEnter() override { ToFocus(Self()); }
  void OnSelect() override;
  void OnMove(Engine::Vec2 direction) override;

  static void ToFocus(Engine::Object* object);
  static void Defocus(Engine::Object* object);
};

}  // namespace Utils

/// Runs the "onDeselect" calls of its object's control when it is disabled.
class DeselectOnDisable : public Engine::Component {
 public:
  void OnDisable() override;
};

/// A highlight that follows the selection up and down, among its own siblings.
class GUISelectionOverlay : public Engine::Component {
 public:
  static void Describe(Engine::Fields<GUISelectionOverlay>& fields);
  void Start() override { hasStarted_ = true; }
  void SelectCurrentObject();

 private:
  bool hasStarted_ = false;
};

/// A level's button in a list, shown or not from the start.
class ButtonLevelScript : public BaseComponent {
 public:
  static void Describe(Engine::Fields<ButtonLevelScript>& fields);
  void Awake() override { Self()->SetActive(active); }

  bool active = true;
  std::string LevelName;
  Engine::Handle<Engine::Object> ButtonGFX, BoxStage;
};

}  // namespace Drov
