/*
 * Works out how far a cross-shaped attack reaches from a cell, whom it hits, and when its effects
 * and damage arrive. Callers first get an ObstacleBounds, then pass it both to the hit test and to
 * the tile effects, so the two cover the same cells. Delays grow with the distance from the
 * centre, and scheduled routines carry them out. The tile routines share one tag, through which
 * those still waiting can be dropped together.
 */
#include "turn/cross/four_way_attack_utils.h"

#include "core/pools/pool_dictionary.h"
#include "core/scenes/shortcuts.h"
#include "enemies/common/enemy_behaviour.h"
#include "enemies/roster/enemies_manager.h"
#include "map/level/map_controller.h"
#include "turn/grid/interactions_manager.h"

namespace Drov {
namespace {

// CreateGFXTiles starts its routines under this tag and ClearGFXTiles kills by it, so one clear
// reaches the tiles of every cross.
constexpr std::string_view kTileTag = "CrossTile";

/// Each tile sees to its own return, so crosses may overlap in time.
Engine::Routine CreateGFXTile(GridPosition cell, PoolMap tilePoolObject, float waitTime,
                              float destroyTime) {
  co_await Engine::Seconds(waitTime);
  const Engine::Handle<Engine::Object> tile = PoolDictionary::GetPoolObject(tilePoolObject);
  // When the pool gives no tile, the cell simply stays without an effect.
  if (!tile) co_return;
  tile->SetParent(Level().TransformObjects());
  tile->SetPosition(cell.ToVector());
  Grid().PlayParticleGFX(tile, false);

  // destroyTime counts from the start of the cross, not from this tile's appearance, so the whole
  // cross vanishes together. With a destroyTime of 1 and a waitTime of 0.2, the tile shows for 0.8
  // seconds.
  co_await Engine::Seconds(destroyTime - waitTime);
  // The handle is tested again because the tile may have been destroyed during the wait.
  if (tile) InteractionsManager::ReturnGFXToPool(tile, tilePoolObject);
}

}  // namespace

GridPosition ObstacleBounds::Towards(GridPosition direction, GridPosition from, bool includeLowWall,
                                     std::span<const GridPosition> excludingPositions) {
  if (const ObjectRecord obstacle =
          Grid().GetNextObstacleToDirection(direction, from, includeLowWall, excludingPositions)) {
    return obstacle->position;
  }
  // Walks until it has left the room. From x = 2 to the left it passes 1 and 0 and returns -1, so
  // the edge cell 0 still lies inside the strict bounds. The direction must not be zero, or the
  // loop would never end.
  GridPosition cell = from + direction;
  while (MapController::IsInsideRoom(cell)) cell = cell + direction;
  return cell;
}

ObstacleBounds ObstacleBounds::Around(GridPosition from, bool includeLowWall,
                                      std::span<const GridPosition> excludingPositions) {
  const auto towards = [&](GridPosition direction) {
    return Towards(direction, from, includeLowWall, excludingPositions);
  };
  // The order must match the fields of ObstacleBounds: Left, Right, Upper, Lower.
  return {towards(GridPosition::left), towards(GridPosition::right), towards(GridPosition::up),
          towards(GridPosition::down)};
}

// The entity must share a column or a row with the centre, and that axis must be among the
// directions. Both comparisons are strict, so the bounding cells are left out: with Left at 0 and
// Right at 6, x from 1 to 5 is hit. An entity on the centre cell itself counts as inside.
bool FourWayAttackUtils::CheckDamageToEntityInsideBounds(GridPosition fromPos,
                                                         GridPosition entityPos,
                                                         const ObstacleBounds& bounds,
                                                         Directions directions) {
  if (entityPos.x == fromPos.x && std::ranges::count(directions, Direction::Vertical) > 0) {
    return bounds.Lower.y < entityPos.y && entityPos.y < bounds.Upper.y;
  }
  if (entityPos.y == fromPos.y && std::ranges::count(directions, Direction::Horizontal) > 0) {
    return bounds.Left.x < entityPos.x && entityPos.x < bounds.Right.x;
  }
  return false;
}

std::vector<EnemyBehaviour*> FourWayAttackUtils::EnemiesInsideBounds(GridPosition fromPos,
                                                                     const ObstacleBounds& bounds,
                                                                     Directions directions) {
  std::vector<EnemyBehaviour*> enemies = EnemiesManager::Instance()->EnemiesLastFirst();
  std::erase_if(enemies, [&](const EnemyBehaviour* enemy) {
    // Uses NextPosition, as SendDamage does, so the choice of targets and their delay rest on the
    // same cell.
    return enemy->IsInvulnerable() ||
           !CheckDamageToEntityInsideBounds(fromPos, enemy->NextPosition(), bounds, directions);
  });
  return enemies;
}

void FourWayAttackUtils::SendDamage(GridPosition fromPos, EnemyBehaviour* enemy, int damageValue,
                                    float timeBetweenGFXWaves) {
  // An enemy 3 cells away at 0.1 seconds per wave is hurt after 0.3 seconds. Its tile, being wave
  // 2, appears after 0.2.
  const float waitTime = TravelTime(fromPos, enemy->NextPosition(), timeBetweenGFXWaves);
  Engine::Scheduler::Run(enemy, WaitAndDamageEnemy(waitTime, enemy, damageValue));
}

// Takes a handle rather than a pointer, since the enemy may be destroyed before the wait is over.
Engine::Routine FourWayAttackUtils::WaitAndDamageEnemy(float waitTime,
                                                       Engine::Handle<EnemyBehaviour> enemy,
                                                       int damageValue) {
  if (waitTime > 0) co_await Engine::Seconds(waitTime);
  if (!enemy || !enemy->IsActive()) co_return;  // Nobody is killed, and counted, twice.
  enemy->ResolveDamageCalculation(AttackType::OTHER, damageValue, false, true);
  enemy->TakeDamage(damageValue, AttackType::OTHER, false);
}

void FourWayAttackUtils::CreateGFXTiles(GridPosition fromPos, PoolMap horizontalPoolObject,
                                        PoolMap verticalPoolObject, const ObstacleBounds& bounds,
                                        float destroyTime, float spawnTimeBetweenWaves) {
  const auto createArm = [&](GridPosition direction, int distanceToBound, PoolMap pool) {
    GridPosition cell = fromPos;
    // The centre and the bounding cell get no tile. A bound 4 cells away gives waves 0, 1 and 2 on
    // cells 1 to 3, and a bound in the next cell gives none.
    for (int wave = 0; wave + 1 < distanceToBound; ++wave) {
      cell = cell + direction;
      const float waitTime = static_cast<float>(wave) * spawnTimeBetweenWaves;
      Engine::Scheduler::Run(&Level(), CreateGFXTile(cell, pool, waitTime, destroyTime), kTileTag);
    }
  };
  createArm(GridPosition::right, bounds.Right.x - fromPos.x, horizontalPoolObject);
  createArm(GridPosition::left, fromPos.x - bounds.Left.x, horizontalPoolObject);
  createArm(GridPosition::up, bounds.Upper.y - fromPos.y, verticalPoolObject);
  createArm(GridPosition::down, fromPos.y - bounds.Lower.y, verticalPoolObject);
}

void FourWayAttackUtils::ClearGFXTiles() {
  // Killing comes first, otherwise a waiting routine could still bring out a tile, or return one
  // that the loop below has already returned.
  Engine::Scheduler::Kill(kTileTag);
  // A killed routine no longer returns its own tile, so a pool used for crosses has to be listed
  // here. Everything in these pools' lists is returned, not just the tiles of one cross.
  for (const PoolMap key : {PoolMap::FIRE_TILE, PoolMap::SKILL_SHURIKEN_HORIZONTAL_TILE,
                            PoolMap::SKILL_SHURIKEN_VERTICAL_TILE}) {
    PoolSystem* pool = PoolDictionary::GetInstance(key);
    if (!pool) continue;
    for (Engine::Object* tile : pool->GetList()) pool->ReturnObjectToPool(tile);
  }
}

}  // namespace Drov
