// Notes how the hero leaves a room, for the next visit and for the save.

#include "core/scenes/shortcuts.h"
#include "enemies/common/enemy_behaviour.h"
#include "enemies/kinds/immortal_blob_enemy_behaviour.h"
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

// Returns a pointer because the sentry bot and the blob need states with more fields than
// EnemyState. A new kind with its own fields needs its branch above the last line, which notes
// only activity, cell and health.
std::shared_ptr<EnemyState> StateOf(const EnemyBehaviour& enemy) {
  // An enemy still on its way is noted at the cell it is heading for, not the one it is leaving.
  const GridPosition cell = enemy.NextPosition();
  if (const auto* bot = dynamic_cast<const SentryBotEnemyBehaviour*>(&enemy)) {
    // One that is only marked may have planned its first step already.
    return std::make_shared<StandBotState>(!bot->IsDormant(), bot->IsActive(), cell.x, cell.y,
                                           bot->HealthPoints());
  }
  if (const auto* blob = dynamic_cast<const ImmortalBlobEnemyBehaviour*>(&enemy)) {
    return std::make_shared<ImmortalBlobState>(blob->TurnCounter(), blob->IsActive(), cell.x,
                                               cell.y, blob->HealthPoints());
  }
  return std::make_shared<EnemyState>(enemy.IsActive(), cell.x, cell.y, enemy.HealthPoints());
}

DoorState StateOf(const DoorBehaviour& door) {
  const GridPosition cell = door.CurrentPosition();
  return {door.IsOpen(), cell.x, cell.y, door.AlreadyAnimated()};
}

CollectibleState StateOf(const CollectibleBehaviour& collectible) {
  const GridPosition cell = collectible.CurrentPosition();
  return {collectible.Picked(), cell.x, cell.y};
}

SwitchState StateOf(const SimpleSwitchBehaviour& lever) {
  const GridPosition cell = lever.CurrentPosition();
  // Whether the switch is on comes from the grid, looked up by the lever's record; the lever
  // itself supplies only its count of activations.
  return {Grid().IsSwitchSet(*lever.ObjectData()), cell.x, cell.y, lever.ActivatedCount()};
}

LandMineState StateOf(const LandMineBehaviour& mine) {
  const GridPosition cell = mine.CurrentPosition();
  return {mine.IsActive(), cell.x, cell.y, mine.CurrentTurn()};
}

TurretState StateOf(const TurretBehaviour& turret) {
  const GridPosition cell = turret.CurrentPosition();
  return {cell.x, cell.y, turret.Phase()};
}

BreakableState StateOf(const BlockBreakable& block) {
  const GridPosition cell = block.CurrentPosition();
  return {block.IsActive(), cell.x, cell.y, Level().CurrentRoom()};
}

/// One that is still sliding counts as having arrived.
MovableState StateOf(const BlockMovable& block) {
  const GridPosition cell = block.NextPosition();
  return {block.IsActive(), cell.x, cell.y, Level().CurrentRoom()};
}

// For registries that hold the components themselves. An empty entry is skipped, so the list of
// states can be shorter than the registry and its indexes need not match.
template <class Behaviour, class StateList>
void NoteEach(const InteractionsManager::Registry<Behaviour>& registry, StateList& states) {
  for (const Behaviour* element : registry) {
    if (element) states.push_back(StateOf(*element));
  }
}

// For lists of records, whose component has to be looked up. The type cannot be deduced from a
// record, so the caller names it. Each record gives exactly one state, in the same order, and has
// to carry that component still.
template <class Behaviour, class StateList>
void NoteEach(const RecordList& registry, StateList& states) {
  for (const ObjectRecord& record : registry) {
    states.push_back(StateOf(*ComponentOf<Behaviour>(*record)));
  }
}

}  // namespace

// Reads everything from the live components, so it has to run while the room's elements still
// exist.
SerializableRoom InteractionsManager::GetSerializableRoom() const {
  SerializableRoom room;
  room.RoomNumber = Level().CurrentRoom();
  room.VisitCount = 1;  // Stored, but visits are not counted.

  for (const EnemyBehaviour* enemy : AllEnemies()) {
    // Summoned minions are left out.
    if (!enemy->IsSummonMinion()) room.Enemies.push_back(StateOf(*enemy));
  }
  // Brings the list to one entry for each of the room's enemy records. With 5 records and 3 states
  // noted, two empty entries follow at the end, so a reader has to expect them; with more states
  // than records, the last ones are dropped.
  room.Enemies.resize(enemiesProperties_.size());
  NoteEach<DoorBehaviour>(doorsProperties_, room.Doors);
  NoteEach<CollectibleBehaviour>(collectibleProperties_, room.Collectibles);
  NoteEach<SimpleSwitchBehaviour>(switchProperties_, room.Switches);
  NoteEach(landMines_, room.LandMines);
  NoteEach(turrets_, room.Turrets);
  NoteEach(breakableProperties_, room.Breakables);
  NoteEach(movableProperties_, room.Movables);
  return room;
}

void InteractionsManager::SaveCurrentRoom() {
  SerializableRoom snapshot = GetSerializableRoom();
  // Which rooms count as the same is up to the equality of SerializableRoom. A match is updated in
  // place, so repeated saves of a room do not pile up entries; otherwise the snapshot is moved
  // into the list, as it is not needed here any more.
  const auto earlier = std::ranges::find(*rooms_, snapshot);
  if (earlier == rooms_->end()) {
    rooms_->push_back(std::move(snapshot));
  } else {
    earlier->Update(snapshot);
  }
}

}  // namespace Drov::inline Map
