#pragma once

#include "turn/doors/door_icon_script.h"

namespace Drov::inline Element {

/// A door on the grid. Its looks are in the room's art, and it works without them.
class DoorBehaviour : public TransformEntity {
 public:
  static void Describe(Engine::Fields<DoorBehaviour>& fields);

  void Start() override;
  void Assemble(GridPosition pos, bool isActive, bool alreadyAnimated);

  bool IsOpen() const { return isOpen_; }
  /// It can be passed now: it is open, and its gate has begun to swing.
  bool IsDoorOpen() const { return isOpen_ && (animationPlayed_ || !HasAnimation()); }
  /// False shuts it without touching its icon. `assembled` has no effect.
  void OpenDoor(bool state, bool assembled = false);
  /// From then on it is an ordinary closed door, even if it was a key door.
  void CloseDoor();
  /// Opens the rest of a door that is several cells wide.
  void OpenAdjacentDoors();

  DOOR_TYPE Type() const { return type_; }
  void SetType(DOOR_TYPE type) { type_ = type; }
  bool IsFinal() const { return isFinal_; }
  void SetIsFinal(bool final) { isFinal_ = final; }
  bool AlreadyAnimated() const { return alreadyAnimated_; }
  void SetAlreadyAnimated(bool animated) { alreadyAnimated_ = animated; }

  // The icon

  /// Null without art, and until the door has started.
  DoorIconScript* IconScript() const { return iconScript_; }
  void SetIconScript(DoorIconScript* icon) { iconScript_ = icon; }
  void SetIconType();
  /// One cell inside the room.
  GridPosition GetIconPosition() const;
  void ChangeDoorState(DOOR_STATE state);
  void RestoreLastState();

  // The gate

  bool HasAnimation() const;
  void PlayAnimation();
  void PlayCloseAnimation();
  void PlayDoorTransition() const;

 private:
  void ShowState(DOOR_STATE state) const;

  DOOR_TYPE type_ = DOOR_TYPE::KEY;
  Engine::Handle<DoorIconScript> iconScript_;
  bool isOpen_ = false;
  bool isFinal_ = false;
  bool animationPlayed_ = false;
  bool alreadyAnimated_ = false;
};

}  // namespace Drov::inline Element
