/*
 * Keeps the roster of enemies and answers what stands in, or is heading for, a cell. The roster
 * and the grid's registry are separate: spawning enters an enemy in the grid only, and a refresh
 * rebuilds the roster from the grid's active enemies. Lookups differ in what they read:
 * `GetEnemyByPos` and `EnemiesAlive` go through the roster, while `HasEnemy` and `HasBlock` go
 * through the grid and so also see an enemy that has not been refreshed in yet.
 */
#include "enemies/roster/enemies_manager.h"

#include "core/scenes/shortcuts.h"
#include "core/tiled/check_type.h"
#include "enemies/common/enemy_behaviour.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline Enemy {
namespace {

// An active enemy that does not collide leaves its cell free for others.
bool HoldsItsCell(const EnemyBehaviour* enemy) { return enemy->IsActive() && enemy->IsColliding(); }

template <class Test>
bool AnyOnGrid(Test test) {
  // The whole grid is walked, not just the cell in question, because the tests compare a mover's
  // next position, which need not be the cell its record is filed under.
  for (const auto& column : Grid().GetObjects()) {
    for (const RecordList& cell : column) {
      for (const ObjectRecord& record : cell) {
        if (test(*record)) return true;
      }
    }
  }
  return false;
}

}  // namespace

void EnemiesManager::Describe(Engine::Fields<EnemiesManager>& fields) {
  fields.Add("moveSnapModifier", &EnemiesManager::moveSnapModifier_);
}

void EnemiesManager::Awake() {
  Singleton::Awake();
  RefreshEnemies();
}

EnemiesManager::EnemyList EnemiesManager::Enemies() const {
  EnemyList enemies;
  for (EnemyBehaviour* enemy : enemies_) {
    if (enemy) enemies.push_back(enemy);
  }
  return enemies;
}

EnemiesManager::EnemyList EnemiesManager::EnemiesLastFirst() const {
  EnemyList enemies = Enemies();
  std::ranges::reverse(enemies);
  return enemies;
}

void EnemiesManager::RefreshEnemies() {
  enemies_.clear();
  const InteractionsManager* grid = InteractionsManager::Instance();
  // The list is cleared first, so without a grid the roster ends up empty rather than stale.
  if (!grid) return;
  for (EnemyBehaviour* enemy : grid->AllEnemies()) {
    if (enemy->IsActive()) enemies_.emplace_back(enemy);
  }
}

// Only the roster forgets the enemy; its record in the grid stays.
void EnemiesManager::RemoveEnemy(const EnemyBehaviour* enemy) { std::erase(enemies_, enemy); }

EnemyBehaviour* EnemiesManager::SpawnEnemy(Engine::Object* enemyInstance, GridPosition position,
                                           bool isSummonMinion) {
  auto* enemy = enemyInstance->Get<EnemyBehaviour>();
  enemy->SetCurrentPosition(position);
  // Occupancy checks compare the next position, so it must be set too, or the newcomer would not
  // count in the cell it stands in.
  enemy->SetNextPosition(position);

  const auto record = std::make_shared<ObjectProperties>();
  record->type = ElementsConstants::ENEMY_INSTANCE;
  record->position = position;
  record->instance = enemyInstance;
  Grid().AddObject(record, position.x, position.y);
  Grid().AddEnemy(record);

  enemy->SetObjectData(record);
  enemy->SetIsSummonMinion(isSummonMinion);
  enemy->RearrangeOrder();
  return enemy;
}

void EnemiesManager::RemoveInactiveEnemies() {
  for (EnemyBehaviour* enemy : Grid().AllEnemies()) {
    if (enemy->IsActive()) continue;
    Grid().RemoveEnemy(enemy->ObjectData());
    enemy->Self()->SetActive(false);
  }
}

void EnemiesManager::DestroyEnemy(const EnemyBehaviour* enemy) {
  Grid().DestroyEnemy(enemy->Self());
}

EnemyBehaviour* EnemiesManager::GetEnemyByPos(GridPosition pos) const {
  for (EnemyBehaviour* enemy : enemies_) {
    // If two enemies head for the same cell, the one earlier in the roster is returned.
    if (enemy && enemy->NextPosition() == pos) return enemy;
  }
  return nullptr;
}

int EnemiesManager::EnemiesAlive() const {
  return static_cast<int>(std::ranges::count_if(enemies_, [](const EnemyBehaviour* enemy) {
    // A doomed enemy is still active until its death is played out, but no longer counts as alive.
    return enemy && enemy->IsActive() && !enemy->WillDie();
  }));
}

bool EnemiesManager::HasEnemy(const EnemyBehaviour* enemy) const {
  return std::ranges::any_of(Grid().AllEnemies(), [enemy](const EnemyBehaviour* other) {
    // The enemy itself has to be left out, as it would match its own cell.
    return other != enemy && HoldsItsCell(other) && other->NextPosition() == enemy->NextPosition();
  });
}

bool EnemiesManager::HasEnemy(GridPosition position, bool checkCurrentPos) const {
  return AnyOnGrid([&](const ObjectProperties& record) {
    if (!CheckType::IsEnemyType(record.type)) return false;
    const auto* enemy = ComponentOf<EnemyBehaviour>(record);
    // For an enemy stepping from (2,3) to (2,4), (2,4) is taken either way, but (2,3) only with
    // `checkCurrentPos`.
    return enemy && HoldsItsCell(enemy) &&
           (enemy->NextPosition() == position ||
            (checkCurrentPos && enemy->CurrentPosition() == position));
  });
}

bool EnemiesManager::HasBlock(GridPosition position) const {
  return AnyOnGrid([position](const ObjectProperties& record) {
    const auto* block =
        CheckType::IsMovableType(record.type) ? ComponentOf<MovableEntity>(record) : nullptr;
    // A block being pushed from (3,1) to (4,1) obstructs (4,1) and no longer (3,1); anything
    // without a `MovableEntity` counts at its record's position.
    const GridPosition cell = block ? block->NextPosition() : record.position;
    return cell == position && record.active && CheckType::IsObstacle(record);
  });
}

std::array<GridPosition, 4> EnemiesManager::GetNeighborhood(GridPosition position) {
  // The order matters to `GiveWay`, which keeps the last suitable cell.
  return {position + GridPosition::left, position + GridPosition::right,
          position + GridPosition::up, position + GridPosition::down};
}

}  // namespace Drov::inline Enemy
