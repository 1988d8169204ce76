// What the turn and the hero ask of the level controller.

#include "core/scenes/shortcuts.h"
#include "core/tiled/element_codes.h"
#include "enemies/common/enemy_behaviour.h"
#include "map/camera/camera_controller.h"
#include "map/level/map_controller.h"
#include "map/minimap/minimap_manager.h"
#include "turn/doors/door_behaviour.h"
#include "turn/grid/interactions_manager.h"
#include "turn/triggers/kinds/position_triggers.h"

namespace Drov::inline Map {

// Every enemy finishes its turn before the turrets' phase is run.
void MapController::FinishTurn() {
  for (EnemyBehaviour* enemy : Grid().AllEnemies()) enemy->FinishTurn();
  Grid().RunTurretsPhase();
}

bool MapController::AllEnemiesFinishedTurn() const {
  // Records without an enemy component and inactive enemies hold nothing up, so a room without
  // enemies counts as finished at once.
  return std::ranges::none_of(Grid().GetEnemies(), [](const ObjectRecord& record) {
    const auto* enemy = ComponentOf<EnemyBehaviour>(*record);
    return enemy && enemy->IsActive() && (enemy->WillHitPlayer() || enemy->IsAttacking());
  });
}

void MapController::WrongWay() {
  if (OnWorldMap()) return;
  CameraController* camera = CameraController::Instance();
  camera->ShakeCamera(camera->WrongWayShake);
  PlaySound(wrongWaySFX_);
}

// Nothing is taken off the list here, so both loops below skip entries that are null or inactive.
void MapController::RegisterPositionTrigger(AbstractPositionTrigger* trigger) {
  positionTriggers_.emplace_back(trigger);
}

// Notes the hero's position before the move, for ResolvePositionTriggers to follow up once the
// move is over.
void MapController::UpdatePositionTriggers() {
  for (AbstractPositionTrigger* trigger : positionTriggers_) {
    if (trigger && trigger->Self()->ActiveInHierarchy()) trigger->SetPlayerLastPosition();
  }
}

void MapController::ResolvePositionTriggers() {
  // A copy, as an event may wake further triggers.
  for (AbstractPositionTrigger* trigger : std::vector(positionTriggers_)) {
    if (trigger && trigger->Self()->ActiveInHierarchy()) trigger->CheckNewPlayerPosition();
  }
  // Cleared after all triggers have been checked, even if none of them was active.
  Grid().SetWillInteractWithTrigger(false);
}

void MapController::DoorOpened(const std::string& id) {
  // Keeps each id once, however often its door is opened.
  if (!IsDoorOpened(id)) doorsOpen_.push_back(id);
}

bool MapController::IsDoorOpened(const std::optional<std::string>& id) const {
  // A door without an id never counts as opened.
  return id && std::ranges::find(doorsOpen_, *id) != doorsOpen_.end();
}

void MapController::UnlockDoors() {
  // The world map has no minimap.
  if (minimapManager_) minimapManager_->ChangeLockedDoorsState(ElementState::DoorUnlocked);
  for (const ObjectRecord& door : Grid().getDoors()) {
    // Other kinds of door keep their state. The key doors go to closed here, not to open.
    if (door->type != ElementsConstants::KEY_LOCKED_DOOR) continue;
    ComponentOf<DoorBehaviour>(*door)->ChangeDoorState(DOOR_STATE::CLOSED);
  }
}

}  // namespace Drov::inline Map
