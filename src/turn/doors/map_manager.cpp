#include "turn/doors/map_manager.h"

#include "core/scenes/shortcuts.h"
#include "core/utils/utils_functions.h"
#include "map/level/map_controller.h"
#include "turn/doors/door_animation.h"
#include "turn/switches/switch_group.h"
#include "turn/switches/switch_icon_script.h"

namespace Drov::inline Element {
namespace {

void CollectPieces(const Engine::Object& parent, std::vector<Engine::Object*>& pieces) {
  for (Engine::Object* piece : parent.Children()) {
    if (piece->ActiveInHierarchy()) pieces.push_back(piece);
    if (piece->Get<SwitchGroup>()) CollectPieces(*piece, pieces);
  }
}

}  // namespace

MapManager* MapManager::OfCurrentRoom() {
  const Engine::Object* art = Level().CurrentPrefabLevel();
  return art ? art->Get<MapManager>() : nullptr;
}

std::vector<Engine::Object*> MapManager::PiecesAt(GridPosition cell, bool checkForAdjacent) const {
  std::vector<Engine::Object*> pieces;
  if (!Self()->Child(0)) return pieces;
  CollectPieces(*Self()->Child(0), pieces);
  std::erase_if(pieces, [&](const Engine::Object* piece) {
    const GridPosition at(piece->LocalPosition());
    return checkForAdjacent ? !UtilsFunctions::IsTileAdjacent(at, cell) : at != cell;
  });
  return pieces;
}

DoorIconScript* MapManager::FindPrefabByElement(GridPosition door) const {
  for (const Engine::Object* piece : PiecesAt(door, true)) {
    auto* icon = piece->Get<DoorIconScript>();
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
  if (auto* icon = FindElementByPrefab<SwitchIconScript>(cell)) icon->SetState(state, playSound);
}

void MapManager::SwitchCompleted(GridPosition cell) const {
  const auto* icon = FindElementByPrefab<SwitchIconScript>(cell);
  if (icon && icon->Group()) icon->Group()->Completed();
}

bool MapManager::hasAnimation(GridPosition cell) const {
  return FindElementByPrefab<DoorAnimation>(cell) != nullptr;
}

bool MapManager::isDoorPlaying(GridPosition cell) const {
  const auto* gate = FindElementByPrefab<DoorAnimation>(cell);
  return gate && gate->isPlaying();
}

}  // namespace Drov::inline Element
