#pragma once

#include <span>
#include <vector>

#include "core/grid/grid_position.h"
#include "core/pools/pool_map.h"
#include "engine/base/handle.h"
#include "engine/time/routine.h"

namespace Drov {

inline namespace Enemy {
class EnemyBehaviour;
}

/// The cells that end the four arms of a cross; they are not part of it.
struct ObstacleBounds {
  /// The nearest obstacle that way or, without one, the first cell beyond the room's edge.
  static GridPosition Towards(GridPosition direction, GridPosition from, bool includeLowWall,
                              std::span<const GridPosition> excludingPositions = {});
  static ObstacleBounds Around(GridPosition from, bool includeLowWall,
                               std::span<const GridPosition> excludingPositions = {});

  GridPosition Left;
  GridPosition Right;
  GridPosition Upper;
  GridPosition Lower;
};

/// What mines, turrets and the shuriken share: an attack that travels outwards along a cross.
struct FourWayAttackUtils {
  ENGINE_MEMBER_ENUM(Direction, Horizontal, Vertical);
  using Directions = std::span<const Direction>;
  static constexpr Direction kBothDirections[] = {Direction::Horizontal, Direction::Vertical};

  static bool CheckDamageToEntityInsideBounds(GridPosition fromPos, GridPosition entityPos,
                                              const ObstacleBounds& bounds, Directions directions);
  /// Those that can be hurt, last first.
  static std::vector<EnemyBehaviour*> EnemiesInsideBounds(GridPosition fromPos,
                                                          const ObstacleBounds& bounds,
                                                          Directions directions);
  /// Seconds until the attack has travelled that far.
  static float TravelTime(GridPosition from, GridPosition to, float timeBetweenGFXWaves) {
    return Engine::Distance(from.ToVector(), to.ToVector()) * timeBetweenGFXWaves;
  }
  /// Hurts the enemy once the attack has reached it.
  static void SendDamage(GridPosition fromPos, EnemyBehaviour* enemy, int damageValue,
                         float timeBetweenGFXWaves);
  static Engine::Routine WaitAndDamageEnemy(float waitTime, Engine::Handle<EnemyBehaviour> enemy,
                                            int damageValue);

  /// Shows a pooled effect on every cell of the four arms, wave by wave, and takes them all back
  /// after `destroyTime`.
  static void CreateGFXTiles(GridPosition fromPos, PoolMap horizontalPoolObject,
                             PoolMap verticalPoolObject, const ObstacleBounds& bounds,
                             float destroyTime, float spawnTimeBetweenWaves);
  /// Takes back the tiles that are out, and drops those still to come.
  static void ClearGFXTiles();
};

}  // namespace Drov
