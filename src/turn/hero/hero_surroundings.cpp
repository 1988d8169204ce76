// What the hero does with the switches and doors beside the cell where a move ends, and with what
// lies in it.

#include "core/scenes/shortcuts.h"
#include "core/tiled/check_type.h"
#include "core/utils/utils_functions.h"
#include "map/level/map_properties.h"
#include "presentation/hud/hud_controller.h"
#include "turn/doors/door_behaviour.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Player {
namespace {

/// Seconds that an automatic door's gate gets to swing open.
constexpr float kAutoDoorDelay = 0.5f;

void SwingOpen(DoorBehaviour& door) {
  door.OpenDoor(true);
  door.PlayAnimation();
}

}  // namespace

DoorBehaviour* PlayerController::LastDoor() const { return lastDoor_; }
void PlayerController::SetLastDoor(DoorBehaviour* door) { lastDoor_ = door; }

bool PlayerController::IsBeside(GridPosition cell) const {
  return UtilsFunctions::IsTileAdjacent(cell, NextPosition());
}

void PlayerController::VerifyInteractions() {
  // A copy: a boss takes its switches away once they are all on.
  for (const ObjectRecord& record : RecordList(Grid().getSwitches())) {
    if (!record->instance || !IsBeside(record->position)) continue;
    if (record->type == ElementsConstants::SEQUENTIAL_SWITCH) {
      Grid().InteractWithSequentialSwitch(*record);
    } else if (!Grid().IsSwitchSet(*record)) {
      Grid().InteractWithSwitch(*record);
    }
  }
  if (!Grid().DoorsLockedCombat() && VerifyDoors()) return;
  Hud().HideDoorTips();
  if (lastDoorOpen_) lastDoorOpen_->PlayCloseAnimation();
}

/// Returns whether there is a door beside the hero.
bool PlayerController::VerifyDoors() {
  bool found = false;
  for (const ObjectRecord& record : RecordList(Grid().getDoors())) {
    auto* door = ComponentOf<DoorBehaviour>(*record);
    if (!door || !IsBeside(record->position)) continue;
    ApproachDoor(record, *door);
    found = true;
  }
  return found;
}

void PlayerController::ApproachDoor(const ObjectRecord& record, DoorBehaviour& door) {
  lastDoor_ = &door;
  if (!door.IsOpen()) {
    if (record->type == ElementsConstants::CLOSED_DOOR) return Hud().ShowTip(Tips::CLOSED_DOOR);
    if (record->type != ElementsConstants::KEY_LOCKED_DOOR) return;
    if (!Grid().HasKey()) return Hud().ShowTip(Tips::KEY_DOOR);
    PlaySound(unlockDoorAudio_);
    Grid().PlayParticleGFX(CurrentPosition().ToVector(), PoolMap::DOOR_ACTIVATION, true);
    door.OpenAdjacentDoors();
  }

  lastDoorOpen_ = &door;
  SwingOpen(door);
  if (!IsTrue(PropertiesOf(*record).autothru)) return Hud().ShowTip(Tips::ENTER_DOOR);
  if (!canEnterAutoDoor_) return;
  if (door.HasAnimation()) {
    Engine::Scheduler::Run(this, AutoDoorAnimation(record, kAutoDoorDelay));
  } else {
    Grid().Interact(*record, CurrentPosition());
  }
}

/// A hero who has slid on or died meanwhile stays in the room.
Engine::Routine PlayerController::AutoDoorAnimation(ObjectRecord doorElement, float waitTime) {
  ++autoDoorsOpening_;
  co_await Engine::Seconds(waitTime);
  --autoDoorsOpening_;
  if (isAlive_ && !isMoving_ && IsBeside(doorElement->position)) {
    Grid().Interact(*doorElement, CurrentPosition());
  }
}

void PlayerController::ActionDoor() {
  // Column by column, and row by row within each.
  constexpr GridPosition kAround[] = {GridPosition::left, GridPosition::down, GridPosition::zero,
                                      GridPosition::up, GridPosition::right};
  const GridPosition cell = CurrentPosition();
  for (const GridPosition side : kAround) {
    const RecordList& objects = Grid().ObjectsAt(cell + side);
    const auto door = std::ranges::find_if(
        objects, [](const ObjectRecord& record) { return CheckType::IsDoorType(record->type); });
    if (door != objects.end()) Grid().Interact(*ObjectRecord(*door), cell);
  }
}

void PlayerController::VerifyCollectibles() {
  for (const ObjectRecord& record : RecordList(Grid().ObjectsAt(CurrentPosition()))) {
    if (CheckType::IsAnyTypeOfCollectible(record->type)) Grid().InteractWithCollectible(*record);
  }
}

void PlayerController::PushBlock() { Grid().PushBlock(); }
void PlayerController::BreakBlock() { Grid().BreakBlock(); }

}  // namespace Drov::inline Player
