// Notes how the hero leaves a room, for the next visit and for the save.

#include "core/scenes/shortcuts.h"
#include "enemies/common/enemy_behaviour.h"
#include "map/level/map_controller.h"
#include "turn/collectibles/collectible_behaviour.h"
#include "turn/doors/door_behaviour.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline Map {
namespace {

std::shared_ptr<EnemyState> StateOf(const EnemyBehaviour& enemy) {
  const GridPosition cell = enemy.NextPosition();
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

template <class Behaviour, class StateList>
void NoteEach(const RecordList& registry, StateList& states) {
  for (const ObjectRecord& record : registry) {
    states.push_back(StateOf(*ComponentOf<Behaviour>(*record)));
  }
}

}  // namespace

SerializableRoom InteractionsManager::GetSerializableRoom() const {
  SerializableRoom room;
  room.RoomNumber = Level().CurrentRoom();
  room.VisitCount = 1;  // Stored, but visits are not counted.

  for (const EnemyBehaviour* enemy : AllEnemies()) {
    if (!enemy->IsSummonMinion()) room.Enemies.push_back(StateOf(*enemy));
  }
  room.Enemies.resize(enemiesProperties_.size());
  NoteEach<DoorBehaviour>(doorsProperties_, room.Doors);
  NoteEach<CollectibleBehaviour>(collectibleProperties_, room.Collectibles);
  return room;
}

void InteractionsManager::SaveCurrentRoom() {
  SerializableRoom snapshot = GetSerializableRoom();
  const auto earlier = std::ranges::find(*rooms_, snapshot);
  if (earlier == rooms_->end()) {
    rooms_->push_back(std::move(snapshot));
  } else {
    earlier->Update(snapshot);
  }
}

}  // namespace Drov::inline Map
