#pragma once

#include "turn/doors/door_icon_script.h"

namespace Drov::inline Element {

/// On the root of a room's art: finds its pieces by their cells, among the children of the first
/// child and of its switch groups. Where there is no such piece, nothing happens.
class MapManager : public BaseComponent {
 public:
  /// Null in a room without art.
  static MapManager* OfCurrentRoom();

  void ChangeDoorState(GridPosition cell, DOOR_STATE state) const;
  void PlayDoorAnimation(GridPosition cell) const;
  void PlayDoorTransition(GridPosition cell) const;
  void PlayCloseAnimation(GridPosition cell) const;
  bool hasAnimation(GridPosition cell) const;
  bool isDoorPlaying(GridPosition cell) const;
  void ChangeSwitchState(GridPosition cell, bool playSound, bool state) const;
  void SwitchCompleted(GridPosition cell) const;

  /// The first active piece in that cell, or beside it, that is a `T`.
  template <class T>
  T* FindElementByPrefab(GridPosition cell, bool checkForAdjacent = false) const {
    for (const Engine::Object* piece : PiecesAt(cell, checkForAdjacent)) {
      if (T* found = piece->Get<T>()) return found;
    }
    return nullptr;
  }
  /// The icon one cell away from the door.
  DoorIconScript* FindPrefabByElement(GridPosition door) const;

 private:
  std::vector<Engine::Object*> PiecesAt(GridPosition cell, bool checkForAdjacent) const;
};

}  // namespace Drov::inline Element
