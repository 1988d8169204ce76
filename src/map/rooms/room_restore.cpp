// Puts a room that has just been built back into the state of its snapshot.

#include "core/scenes/shortcuts.h"
#include "enemies/common/enemy_behaviour.h"
#include "enemies/kinds/immortal_blob_enemy_behaviour.h"
#include "enemies/roster/enemies_manager.h"
#include "enemies/sentry/sentry_bot_enemy_behaviour.h"
#include "map/level/map_controller.h"
#include "turn/blocks/block_breakable.h"
#include "turn/blocks/block_movable.h"
#include "turn/collectibles/collectible_behaviour.h"
#include "turn/doors/door_behaviour.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hazards/land_mine_behaviour.h"
#include "turn/hazards/turret_behaviour.h"
#include "turn/switches/simple_switch_behaviour.h"

namespace Drov::inline Map {
namespace {

GridPosition CellIn(const States& state) { return {state.XPos, state.YPos}; }

/// States pair with objects by index. Empty ones stand for enemies that were summoned.
bool EnemiesFit(const SerializableRoom& room) {
  const auto& states = room.Enemies;
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (!states[i]) continue;
    // A state beyond the last enemy, or in a cell outside the room, rules the snapshot out. With
    // two enemies, three states fit only if the third is empty.
    if (i >= Grid().GetEnemies().size() || !MapController::IsInsideRoom(CellIn(*states[i]))) {
      return false;
    }
  }
  // Every enemy needs an entry, even an empty one: three enemies against two states don't fit.
  return states.size() >= Grid().GetEnemies().size();
}

bool DoorsFit(const SerializableRoom& room) {
  // Lists of different lengths are never equal, so the number of doors is checked too. An empty
  // state matches any door; a filled one must name the door's own cell.
  return std::ranges::equal(room.Doors, Grid().getDoors(), [](const auto& state, const auto& door) {
    return !state || CellIn(*state) == door->position;
  });
}

/// Calls `restore` with each state there is and the component at the same index of the registry.
template <class Behaviour, class StateList, class Restore>
void RestoreEach(const StateList& states, const RecordList& registry, Restore restore) {
  // Stops at the shorter list. An empty state, or a record without the wanted component, leaves
  // that object as it was built.
  for (std::size_t i = 0; i < std::min(states.size(), registry.size()); ++i) {
    auto* behaviour = ComponentOf<Behaviour>(*registry[i]);
    if (states[i] && behaviour) restore(*behaviour, *states[i]);
  }
}

// Serves the registries that hold the behaviours themselves, from which `Behaviour` is deduced. A
// state in a cell outside the room is skipped here, whereas for an enemy it rejects the whole
// snapshot in EnemiesFit.
template <class Behaviour, class StateList, class Restore>
void RestoreEach(const StateList& states, const InteractionsManager::Registry<Behaviour>& registry,
                 Restore restore) {
  for (std::size_t i = 0; i < std::min(states.size(), registry.size()); ++i) {
    if (states[i] && MapController::IsInsideRoom(CellIn(*states[i])))
      restore(*registry[i], *states[i]);
  }
}

void RestoreEnemy(EnemyBehaviour& enemy, const EnemyState& state) {
  if (auto* bot = dynamic_cast<SentryBotEnemyBehaviour*>(&enemy)) {
    const auto* botState = dynamic_cast<const StandBotState*>(&state);
    // A state of another type makes the cast null, and the bot is then set to not awake. The
    // blob's counter falls back to 0 in the same way.
    bot->SetIsAwake(botState && botState->IsAwake);
  }
  if (auto* blob = dynamic_cast<ImmortalBlobEnemyBehaviour*>(&enemy)) {
    const auto* blobState = dynamic_cast<const ImmortalBlobState*>(&state);
    blob->SetTurnCounter(blobState ? blobState->TurnCounter : 0);
  }
  enemy.Assemble(CellIn(state), state.IsActive, state.CurrentLife);
  // Assemble gets the saved cell first; only then is NextPosition read to move the enemy's entry
  // in the grid.
  Grid().MoveObject(enemy.ObjectData(), enemy.NextPosition());
}

void RestoreDoor(DoorBehaviour& door, const DoorState& state) {
  door.Assemble(CellIn(state), state.IsActive, state.AlreadyAnimated);
}

/// The sequence goes on after the last switch that is on.
void RestoreSwitch(SimpleSwitchBehaviour& lever, const SwitchState& state) {
  lever.Assemble(lever.Self()->Position(), state.IsActive, state.ActivatedCount);
  // With switches 0 and 1 on and 2 off, the values are 1, 2 and 0, and the maximum leaves 2 as the
  // next one, whatever order they are restored in. A switch without an order yields 0 and so can't
  // advance the sequence.
  const int next = state.IsActive ? lever.Order().value_or(-1) + 1 : 0;
  Grid().SetNextSequencialSwitch(std::max(next, Grid().NextSequencialSwitch()));
}

void RestoreMine(LandMineBehaviour& mine, const LandMineState& state) {
  mine.Assemble(state.IsActive, state.TurnCounter);
}

void RestoreTurret(TurretBehaviour& turret, const TurretState& state) {
  turret.Assemble(state.Phase);
}

void RestoreBreakable(BlockBreakable& block, const BreakableState& state) {
  block.Assemble(block.CurrentPosition(), state.IsActive);
}

void RestoreMovable(BlockMovable& block, const MovableState& state) {
  block.Assemble(CellIn(state));
  Grid().MoveObject(block.ObjectData(), block.NextPosition());

  // Saves of older builds hold every block whole, but an enemy standing in its rubble says better.
  auto* breakable = block.Self()->Get<BlockBreakable>();
  // Overrides what RestoreBreakable did to the same block, and asks about enemies in their
  // restored cells, so both must have been restored before.
  if (breakable &&
      (!state.IsActive || EnemiesManager::Instance()->HasEnemy(CellIn(state), false))) {
    breakable->Assemble(CellIn(state), false);
  }
}

/// By cell, not by index: a Zevezi that has been picked is not built again.
void RestoreCollectibles(const SerializableRoom& room) {
  for (const ObjectRecord& record : Grid().getCollectibles()) {
    const auto state = std::ranges::find_if(room.Collectibles, [&](const auto& candidate) {
      return candidate && CellIn(*candidate) == record->position;
    });
    // A collectible without a state stays as built, and a state whose cell has no collectible is
    // never looked at.
    if (state == room.Collectibles.end()) continue;
    ComponentOf<CollectibleBehaviour>(*record)->Assemble(record->position.ToVector(),
                                                         (*state)->IsActive);
  }
}

}  // namespace

void MapController::UpdateRoom() {
  RoomList& rooms = Grid().Rooms();
  const auto room = std::ranges::find(rooms, currentRoom_, &SerializableRoom::RoomNumber);
  if (room == rooms.end()) return;
  // Checked before anything is restored, so a misfit leaves the new room untouched. Erasing the
  // snapshot keeps it from being tried again on the next visit.
  if (!EnemiesFit(*room) || !DoorsFit(*room)) {
    Log.Error("The saved state of room {} does not fit map \"{}\"; the room starts anew.",
              roomLevel_, currentMap_);
    rooms.erase(room);
    return;
  }
  // Movable blocks come last because RestoreMovable relies on the enemies' cells and may break a
  // block that RestoreBreakable has just made whole.
  RestoreEach<EnemyBehaviour>(room->Enemies, Grid().GetEnemies(), RestoreEnemy);
  RestoreEach<DoorBehaviour>(room->Doors, Grid().getDoors(), RestoreDoor);
  RestoreEach<SimpleSwitchBehaviour>(room->Switches, Grid().getSwitches(), RestoreSwitch);
  RestoreCollectibles(*room);
  RestoreEach(room->LandMines, Grid().LandMines(), RestoreMine);
  RestoreEach(room->Turrets, Grid().Turrets(), RestoreTurret);
  RestoreEach(room->Breakables, Grid().getBreakable(), RestoreBreakable);
  RestoreEach(room->Movables, Grid().getMovable(), RestoreMovable);
}

}  // namespace Drov::inline Map
