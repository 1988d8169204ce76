/*
 * Keeps a door's logical state and passes each change on to the room's art, the minimap and the
 * grid's triggers. Being open and having swung are separate flags, and a door with a gate can be
 * passed only when both are set. The art is looked up anew for each use, and its absence skips
 * just the visual part. Icons are addressed by the cell inside the room, gates by the door's own
 * cell.
 */
#include "turn/doors/door_behaviour.h"

#include "core/scenes/shortcuts.h"
#include "core/tiled/element_codes.h"
#include "engine/render/sprite_renderer.h"
#include "map/level/map_controller.h"
#include "map/minimap/minimap_manager.h"
#include "turn/doors/map_manager.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline Element {
namespace {

/// How a door shows that it is open in a room without art.
constexpr Engine::Color kOpenTint{0, 1, 0, 1};

// Corner cells count as side wall too.
bool IsOnSideWall(GridPosition cell) { return cell.x == 0 || cell.x == MapController::columns - 1; }

}  // namespace

void DoorBehaviour::Describe(Engine::Fields<DoorBehaviour>& fields) {
  fields.Add("Type", &DoorBehaviour::type_);
}

void DoorBehaviour::Start() {
  TransformEntity::Start();
  SetIconType();
  auto* sprite = Self()->Get<Engine::SpriteRenderer>();
  // In a room with art the door's own sprite is hidden, so the open tint shows only where there is
  // none.
  if (sprite && Level().CurrentPrefabLevel()) sprite->SetEnabled(false);
}

void DoorBehaviour::Assemble(GridPosition pos, bool isActive, bool alreadyAnimated) {
  animationPlayed_ = false;
  alreadyAnimated_ = alreadyAnimated;
  // The position has to be set first, since the icon and minimap updates below go by it.
  SetCurrentPosition(pos);
  // Only closing it by id shuts a door that the map leaves open, and that made it a closed door.
  if (!isActive && ObjectData()->type == ElementsConstants::OPEN_DOOR) CloseDoor();
  // After CloseDoor this changes no looks, but it still refreshes the triggers, which CloseDoor
  // does not do.
  OpenDoor(isActive);
}

void DoorBehaviour::OpenDoor(bool state, bool /*assembled*/) {
  isOpen_ = state;
  if (state) {
    ShowState(DOOR_STATE::OPEN);
    if (auto* sprite = Self()->Get<Engine::SpriteRenderer>()) sprite->SetTint(kOpenTint);
    MinimapManager::ChangeElementState(
        CurrentPosition(), IsFinal() ? ElementState::DoorFinal : ElementState::DoorOpen);
  }
  // Runs for both states, and after isOpen_ has its new value.
  Grid().UpdateInteractionTriggers();
}

void DoorBehaviour::CloseDoor() {
  isOpen_ = false;
  ObjectData()->type = ElementsConstants::CLOSED_DOOR;
  ShowState(DOOR_STATE::CLOSED);
  MinimapManager::ChangeElementState(CurrentPosition(), ElementState::DoorClosed);
}

// Spreads along the wall from neighbour to neighbour. From x = 4 in a top-wall door covering 4 to
// 6, it opens 5, which in turn opens 6. It does not open the door it is called on, though a
// neighbour opened on the way will do so if that one is still shut.
void DoorBehaviour::OpenAdjacentDoors() {
  const GridPosition cell = CurrentPosition();
  const GridPosition along = IsOnSideWall(cell) ? GridPosition::up : GridPosition::right;
  for (const ObjectRecord& record : Grid().getDoors()) {
    auto* partner = ComponentOf<DoorBehaviour>(*record);
    const bool nextToIt = record->position == cell + along || record->position == cell - along;
    if (!nextToIt || partner->IsOpen()) continue;
    // Opening before the recursive call is what ends it: the partner's own search skips doors that
    // are already open.
    partner->OpenDoor(true);
    partner->OpenAdjacentDoors();
  }
}

void DoorBehaviour::SetIconType() {
  const MapManager* art = MapManager::OfCurrentRoom();
  if (!art) return;
  // In a corner, or in a door several cells wide, more than one icon may be a cell away.
  iconScript_ = art->FindElementByPrefab<DoorIconScript>(GetIconPosition());
  // Falls back on the door's own cell when the inner cell has no icon.
  if (!iconScript_) iconScript_ = art->FindPrefabByElement(CurrentPosition());
  if (iconScript_) iconScript_->AssignDoor(type_);
}

// Rows are tested before columns, so a corner resolves vertically: (0, 0) gives (0, 1). A door
// away from the walls gives its own cell.
GridPosition DoorBehaviour::GetIconPosition() const {
  const GridPosition cell = CurrentPosition();
  if (cell.y == MapController::rows - 1) return cell + GridPosition::down;
  if (cell.y == 0) return cell + GridPosition::up;
  if (!IsOnSideWall(cell)) return cell;
  return cell + (cell.x == 0 ? GridPosition::right : GridPosition::left);
}

void DoorBehaviour::ShowState(DOOR_STATE state) const {
  if (auto* art = MapManager::OfCurrentRoom()) art->ChangeDoorState(GetIconPosition(), state);
}

// Changes the looks only, not isOpen_. CLOSED marks the door as unlocked on the minimap, unlike
// CloseDoor, and OPEN leaves the minimap as it was.
void DoorBehaviour::ChangeDoorState(DOOR_STATE state) {
  ShowState(state);
  if (state == DOOR_STATE::CLOSED)
    MinimapManager::ChangeElementState(CurrentPosition(), ElementState::DoorUnlocked);
}

void DoorBehaviour::RestoreLastState() {
  if (iconScript_) ChangeDoorState(iconScript_->LastState());
}

// False without art, so that IsDoorOpen then depends on isOpen_ alone.
bool DoorBehaviour::HasAnimation() const {
  const MapManager* art = MapManager::OfCurrentRoom();
  return art && art->hasAnimation(CurrentPosition());
}

void DoorBehaviour::PlayAnimation() {
  const MapManager* art = MapManager::OfCurrentRoom();
  if (!art || !isOpen_ || animationPlayed_) return;
  art->PlayDoorAnimation(CurrentPosition());
  // Makes repeated calls do nothing, and lets IsDoorOpen report a gated door as passable.
  animationPlayed_ = true;
}

void DoorBehaviour::PlayCloseAnimation() {
  const MapManager* art = MapManager::OfCurrentRoom();
  // Needs a door that is still open, so it has no effect after CloseDoor. Clearing the flag makes
  // a gated door impassable although isOpen_ stays true, and lets PlayAnimation swing it again.
  if (!art || !isOpen_ || !animationPlayed_) return;
  art->PlayCloseAnimation(CurrentPosition());
  animationPlayed_ = false;
}

void DoorBehaviour::PlayDoorTransition() const {
  if (auto* art = MapManager::OfCurrentRoom()) art->PlayDoorTransition(CurrentPosition());
}

}  // namespace Drov::inline Element
