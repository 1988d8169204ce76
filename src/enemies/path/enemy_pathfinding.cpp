/*
 * Path requests are built from the next cells of the enemy and the hero, and the answers end in
 * the enemy's `OnCompletePathMove`. The plain version asks for one way to the hero. The shooter
 * offers the cells on the four lines out from the hero as targets, then picks among the cheapest
 * ways.
 */
#include "enemies/path/enemy_pathfinding.h"

#include "core/scenes/shortcuts.h"
#include "enemies/common/enemy_behaviour.h"
#include "enemies/path/path_request_manager.h"
#include "turn/cross/four_way_attack_utils.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Enemy {

void EnemyPathfinding::Awake() { enemy_ = Self()->Get<EnemyBehaviour>(); }

void EnemyPathfinding::RequestPath() {
  PathRequestManager::RequestPath(enemy_->NextPosition(), Hero()->NextPosition(), this,
                                  [this](const Path& path) { enemy_->OnCompletePathMove(path); });
}

void ShooterEnemyPathfinding::FindAllPossiblePaths() {
  const GridPosition hero = Hero()->NextPosition();
  const GridPosition own = enemy_->NextPosition();
  std::vector<GridPosition> targets;
  for (const GridPosition direction :
       {GridPosition::right, GridPosition::left, GridPosition::up, GridPosition::down}) {
    const GridPosition end = ObstacleBounds::Towards(direction, hero, false, {&own, 1});
    // Neither the hero's cell nor `end` becomes a target. With the hero at (4,2) and `end` at
    // (7,2), the cells are (5,2) and (6,2).
    for (GridPosition cell = hero + direction; cell != end; cell = cell + direction) {
      targets.push_back(cell);
    }
  }
  MultiPathRequestManager::RequestPath(
      own, std::move(targets), this,
      [this](const std::vector<Path>& paths) { OnCompletePathCalculation(paths); });
}

void ShooterEnemyPathfinding::OnCompletePathCalculation(std::span<const Path> paths) {
  const auto distanceFromHero = [this](const Path& path) {
    const GridPosition end =
        path.Positions.empty() ? enemy_->CurrentPosition() : path.Positions.back();
    return Engine::Distance(end.ToVector(), Hero()->NextPosition().ToVector());
  };
  // The first of equals wins, and the empty path comes last in the list, so a way that ends just
  // as far off is preferred to staying.
  const auto farthest = std::ranges::max_element(paths, {}, distanceFromHero);
  // An answer has to go out in either case, as `ResolveMovementCalculation` waits until one is
  // delivered.
  enemy_->OnCompletePathMove(farthest == paths.end() ? Path(enemy_->NextPosition()) : *farthest);
}

}  // namespace Drov::inline Enemy
