#pragma once

#include <vector>

#include "core/entities/transform_entity.h"
#include "engine/scene/template.h"

namespace Drov::inline Element {

/// The sign on the floor in front of a door, in the room's art.
class DoorIconScript : public TransformEntity {
 public:
  ENGINE_MEMBER_ENUM(DOOR_TYPE, KEY, NORMAL, ALWAYS_OPEN);
  /// The first three are also the places of their icons. For a key door, `CLOSED` means that the
  /// hero has the key and `DEACTIVATED` that it will not open.
  ENGINE_MEMBER_ENUM(DOOR_STATE, OPEN, CLOSED, DEACTIVATED, NOT_USED);
  /// Where the door lies, in quarter turns.
  ENGINE_MEMBER_ENUM(DOOR_DIRECTION, RIGHT, UP, LEFT, DOWN);

  static void Describe(Engine::Fields<DoorIconScript>& fields);

  void Awake() override;

  /// The first call makes the icons, and shows a state that was set before.
  void AssignDoor(DOOR_TYPE doorType);
  void SetState(DOOR_STATE state);
  void SetState(bool isOpen);
  void ChangeLockedDoors();

  DOOR_STATE CurrentState() const { return currentState_; }
  /// The state before the last change.
  DOOR_STATE LastState() const { return lastState_; }
  void SetLastState(DOOR_STATE state) { lastState_ = state; }
  /// The enemy that keeps the door shut is about to die.
  bool WillOpen() const { return willOpen_; }
  void SetWillOpen(bool will) { willOpen_ = will; }

 private:
  void DefineDirection();
  void CreateParents();
  void CreateDoorIcons();
  void AddIcon(const Engine::Template& icon, bool rotated);
  void UpdateDoor();
  void ShowIcon(DOOR_STATE state);
  bool HasThirdIcon() const { return iconDoorList_.size() > 2; }

  bool lockRotation_ = false;
  Engine::Template normalDoorOpen_;
  Engine::Template normalDoorLocked_;
  Engine::Template keyDoorDefault_;
  Engine::Template keyDoorOpen_;
  Engine::Template keyDoorLocked_;

  /// The icons' parent; null until they are made.
  Engine::Handle<Engine::Object> activeDoor_;
  std::vector<Engine::Handle<Engine::Object>> iconDoorList_;
  DOOR_TYPE doorType_ = DOOR_TYPE::KEY;
  DOOR_DIRECTION doorDirection_ = DOOR_DIRECTION::RIGHT;
  DOOR_STATE currentState_ = DOOR_STATE::NOT_USED;
  DOOR_STATE lastState_ = DOOR_STATE::OPEN;
  bool isOpen_ = false;
  bool willOpen_ = false;
};

using DOOR_TYPE = DoorIconScript::DOOR_TYPE;
using DOOR_STATE = DoorIconScript::DOOR_STATE;

}  // namespace Drov::inline Element
