/*
 * Finds the piece of room art that stands in a given cell and passes a command or a question on to
 * it. Nearly all methods go through `FindElementByPrefab` with an exact cell, and a failed search
 * gives null, which turns commands into no-ops and questions into false. `FindPrefabByElement` is
 * the exception, as it looks beside the cell.
 */
#include "turn/doors/map_manager.h"

#include "core/scenes/shortcuts.h"
#include "core/utils/utils_functions.h"
#include "map/level/map_controller.h"
#include "turn/doors/door_animation.h"
#include "turn/switches/switch_group.h"
#include "turn/switches/switch_icon_script.h"

namespace Drov::inline Element {

MapManager* MapManager::OfCurrentRoom() {
  const Engine::Object* art = Level().CurrentPrefabLevel();
  return art ? art->Get<MapManager>() : nullptr;
}

// An inactive piece never matches, so a hidden one does not block an active one in the same cell.
bool MapManager::IsAt(const Engine::Object& piece, GridPosition cell, bool orBeside) {
  if (!piece.ActiveInHierarchy()) return false;
  const GridPosition at(piece.LocalPosition());
  return orBeside ? UtilsFunctions::IsTileAdjacent(at, cell) : at == cell;
}

bool MapManager::IsSwitchGroup(const Engine::Object& piece) {
  return piece.Get<SwitchGroup>() != nullptr;
}

DoorIconScript* MapManager::FindPrefabByElement(GridPosition door) const {
  if (!Self()->Child(0)) return nullptr;
  for (const Engine::Object* piece : Self()->Child(0)->Children()) {
    auto* icon = CompareElement<DoorIconScript>(door, *piece, true);
    // The adjacent search may also accept an icon in the door's own cell, which this second test
    // leaves out.
    if (icon && icon->CurrentPosition() != door) return icon;
  }
  return nullptr;
}

void MapManager::ChangeDoorState(GridPosition cell, DOOR_STATE state) const {
  if (auto* icon = FindElementByPrefab<DoorIconScript>(cell)) icon->SetState(state);
}

void MapManager::PlayDoorAnimation(GridPosition cell) const {
  if (auto* gate = FindElementByPrefab<DoorAnimation>(cell)) gate->Play();
}

void MapManager::PlayDoorTransition(GridPosition cell) const {
  if (auto* gate = FindElementByPrefab<DoorAnimation>(cell)) gate->PlayTransitionDoor();
}

void MapManager::PlayCloseAnimation(GridPosition cell) const {
  if (auto* gate = FindElementByPrefab<DoorAnimation>(cell)) gate->PlayBackwards();
}

void MapManager::ChangeSwitchState(GridPosition cell, bool playSound, bool state) const {
  // The two flags change places between this method and the icon's; both are `bool`, so a mix-up
  // would still compile.
  if (auto* icon = FindElementByPrefab<SwitchIconScript>(cell)) icon->SetState(state, playSound);
}

void MapManager::SwitchCompleted(GridPosition cell) const {
  const auto* icon = FindElementByPrefab<SwitchIconScript>(cell);
  if (icon && icon->Group()) icon->Group()->Completed();
}

bool MapManager::hasAnimation(GridPosition cell) const {
  return FindElementByPrefab<DoorAnimation>(cell) != nullptr;
}

// A cell without a gate counts as not playing.
bool MapManager::isDoorPlaying(GridPosition cell) const {
  const auto* gate = FindElementByPrefab<DoorAnimation>(cell);
  return gate && gate->isPlaying();
}

}  // namespace Drov::inline Element
