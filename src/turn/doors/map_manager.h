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
    const Engine::Object* contents = Self()->Child(0);
    return contents ? FindAmongChildren<T>(cell, *contents, checkForAdjacent) : nullptr;
  }
  /// The same question, asked of one piece and, if it is a switch group, of its members.
  template <class T>
  static T* CompareElement(GridPosition cell, const Engine::Object& currentElement,
                           bool checkForAdjacent) {
    T* found = IsAt(currentElement, cell, checkForAdjacent) ? currentElement.Get<T>() : nullptr;
    if (found || !IsSwitchGroup(currentElement)) return found;
    return FindAmongChildren<T>(cell, currentElement, checkForAdjacent);
  }
  /// The icon one cell away from the door.
  DoorIconScript* FindPrefabByElement(GridPosition door) const;

 private:
  template <class T>
  static T* FindAmongChildren(GridPosition cell, const Engine::Object& parent, bool orBeside) {
    for (const Engine::Object* piece : parent.Children()) {
      if (T* found = CompareElement<T>(cell, *piece, orBeside)) return found;
    }
    return nullptr;
  }
  static bool IsAt(const Engine::Object& piece, GridPosition cell, bool orBeside);
  static bool IsSwitchGroup(const Engine::Object& piece);
};

}  // namespace Drov::inline Element
