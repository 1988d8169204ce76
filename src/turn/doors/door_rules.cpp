// When the room's doors open, and where they lead.

#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "core/tiled/element_codes.h"
#include "map/level/map_controller.h"
#include "map/level/map_properties.h"
#include "map/minimap/minimap_manager.h"
#include "turn/doors/door_behaviour.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Map {
namespace {

// The record must carry a `DoorBehaviour`, because the pointer is dereferenced without a test.
DoorBehaviour& DoorOf(const ObjectRecord& record) { return *ComponentOf<DoorBehaviour>(*record); }
const InteractionsManager::DoorId& IdOf(const ObjectRecord& door) { return PropertiesOf(*door).id; }
bool IsClosedDoor(const ObjectRecord& door) { return door->type == ElementsConstants::CLOSED_DOOR; }
bool IsKeyDoor(const ObjectRecord& door) {
  return door->type == ElementsConstants::KEY_LOCKED_DOOR;
}

// The null tests come before the id is read, so a door without map properties matches no id at
// all.
bool HasId(const ObjectRecord& door, const InteractionsManager::DoorId& id) {
  return door->obj && door->obj->properties && IdOf(door) == id;
}

/// The room on the other side of the wall, or -1 at the map's side. A corner leads up or down.
int RoomBeyond(GridPosition door) {
  // Rooms are numbered row by row. If a map were 4 rooms across, room 5 would lead right to 6,
  // left to 4, up to 1 and down to 9, while room 3 has nothing to its right since 3 % 4 is already
  // 3. A door on no edge gives the current room.
  const int room = Level().CurrentRoom();
  const int across = MapController::TOTAL_ROOMS_HORIZONTAL;
  if (door.y == MapController::rows - 1) return room - across;
  if (door.y == 0) return room + across;
  if (door.x == MapController::columns - 1) return room % across < across - 1 ? room + 1 : -1;
  if (door.x == 0) return room % across > 0 ? room - 1 : -1;
  return room;
}

/// Counts from 0.
int RoomBehind(const ObjectProperties& door) {
  // The map counts rooms from 1, so a `to_board` of 3 becomes 2. Zero and negative numbers all
  // become -1.
  const std::optional<int> named = AsNumber(PropertiesOf(door).to_board);
  return named ? std::max(*named, 0) - 1 : RoomBeyond(door.position);
}

}  // namespace

bool InteractionsManager::DoorCanOpen(const DoorId& doorID, bool verifyEnemies) const {
  if (verifyEnemies && !OutOfCombat()) return false;
  if (doorID == "") return true;
  // Every switch that names this door has to be set. An id that no switch names passes too,
  // because nothing in the list matches it.
  return std::ranges::none_of(switchProperties_, [&](const ObjectRecord& record) {
    return PropertiesOf(*record).door_change == doorID && !IsSwitchSet(*record);
  });
}

// Doors that still wait for a switch stay shut here, yet `doorsLockedCombat_` is cleared all the
// same: it speaks of the fight, not of each door.
void InteractionsManager::OpenDoorsAfterCombat() {
  for (const ObjectRecord& door : doorsProperties_) {
    if (IsClosedDoor(door) && DoorCanOpen(IdOf(door), true)) DoorOf(door).OpenDoor(true);
    if (IsKeyDoor(door)) DoorOf(door).RestoreLastState();
  }
  doorsLockedCombat_ = false;
}

void InteractionsManager::OpenDoorsOfPickup(const ObjectProperties& pickup) {
  // A pick-up that names no door opens the doors that have no id, as a switch does.
  const DoorId& id = PropertiesOf(pickup).door_change;
  for (const ObjectRecord& door : doorsProperties_) {
    // `DoorCanOpen` also checks for enemies, so a pick-up taken in the middle of a fight opens
    // nothing.
    if (IsClosedDoor(door) && IdOf(door) == id && DoorCanOpen(id, true))
      DoorOf(door).OpenDoor(true);
  }
}

/// Goes by what the map made each door, which closing it does not change.
void InteractionsManager::UpdateDoorOnEnemyDeath() {
  for (const ObjectRecord& door : doorsProperties_) {
    DoorIconScript* icon = DoorOf(door).IconScript();
    if (!icon || !door->obj) continue;
    if (door->obj->gid == ElementsConstants::KEY_LOCKED_DOOR) {
      // For a key door the icon's previous state decides: `OPEN` marks it, `CLOSED` or
      // `DEACTIVATED` takes the mark away.
      icon->SetWillOpen(icon->LastState() == DOOR_STATE::OPEN);
    } else if (door->obj->gid == ElementsConstants::CLOSED_DOOR && DoorCanOpen(IdOf(door), true)) {
      icon->SetWillOpen(true);
    }
  }
}

// Does not ask `DoorCanOpen`, so the caller must already have decided that these doors may open.
// The hero looks at the surroundings last, when the doors have their new state.
void InteractionsManager::OpenAllRoomDoorsWithId(const DoorId& id) {
  for (const ObjectRecord& door : doorsProperties_) {
    if (!HasId(door, id)) continue;
    if (IsClosedDoor(door)) DoorOf(door).OpenDoor(true);
    if (IsKeyDoor(door)) DoorOf(door).RestoreLastState();
  }
  doorsLockedCombat_ = false;
  if (Hero()) Hero()->VerifyInteractions();
}

void InteractionsManager::CloseAllRoomDoorsWithId(const DoorId& id) {
  for (const ObjectRecord& record : doorsProperties_) {
    if (!HasId(record, id)) continue;
    DoorBehaviour& door = DoorOf(record);
    // A key door is switched to `DEACTIVATED` instead of going through `CloseDoor`. The choice
    // goes by the behaviour's own type, not by the record's type.
    door.Type() == DOOR_TYPE::KEY ? door.ChangeDoorState(DOOR_STATE::DEACTIVATED)
                                  : door.CloseDoor();
  }
  if (Hero()) Hero()->VerifyInteractions();
}

// Opens again the doors that a switch had opened earlier. It holds back while a listed collectible
// still names a door, while the room lists a switch of its own, or during a fight. The result
// tells whether at least one door was opened.
bool InteractionsManager::VerifyDoors() {
  const auto opensADoor = [](const ObjectRecord& pickup) {
    return IsSet(PropertiesOf(*pickup).door_change);
  };
  if (std::ranges::any_of(collectibleProperties_, opensADoor) || !switchProperties_.empty() ||
      !OutOfCombat()) {
    return false;
  }
  bool opened = false;
  for (const ObjectRecord& door : doorsProperties_) {
    if (!IsClosedDoor(door) || !WasOpenedBySwitch(IdOf(door))) continue;
    DoorOf(door).OpenDoor(true);
    opened = true;
  }
  return opened;
}

bool InteractionsManager::WasOpenedBySwitch(const DoorId& id) const {
  for (const auto& object : Level().ListSwitches()) {
    const Properties& lever = PropertiesOf(*object);
    if (lever.door_change != id) continue;
    // A grouped switch settles the answer alone, and later switches with the same id are not
    // looked at. One without a group only ends the search if the level remembers the door as
    // opened.
    if (IsSet(lever.group)) return std::ranges::count(activatedSwitchGroups_, *lever.group) > 0;
    if (Level().IsDoorOpened(id)) return true;
  }
  return false;
}

// The result is 0 on every path; what happens shows only in the calls made on the way. A door that
// is not open does nothing.
int InteractionsManager::InteractWithDoor(const ObjectProperties& lastObjectFound,
                                          GridPosition currentPos) {
  const auto* door = ComponentOf<DoorBehaviour>(lastObjectFound);
  if (!door || !door->IsDoorOpen()) return 0;
  MinimapManager::ChangeElementHidenness(lastObjectFound.position);

  const Properties& properties = PropertiesOf(lastObjectFound);
  // A final door that names a room is treated like an ordinary one and does not end the stage.
  if (IsTrue(properties.final) && !IsSet(properties.to_board)) {
    TriggerStageClearAnim();
    return 0;
  }

  const GridPosition cell = lastObjectFound.position;
  const int room = RoomBehind(lastObjectFound);
  if (!Level().HasRoom(room)) {
    MapController::Log.Error("The door at {}, {} of room {} leads out of map \"{}\".", cell.x,
                             cell.y, Level().RoomLevel(), Level().CurrentMap());
    return 0;
  }
  // A second door beside the hero must not change where the first one leads.
  if (!Level().EnteringRoom()) {
    GameGlobalVariables::lastRow = cell.y;
    GameGlobalVariables::lastCol = cell.x;
  }
  // `room` counts from 0 and the call takes a number from 1, so a door with a `to_board` of 3
  // passes 3 again.
  Level().ChangingRoom("", room + 1, currentPos, cell);
  return 0;
}

}  // namespace Drov::inline Map
