// Looking along the rows and columns of the grid.

#include "core/tiled/check_type.h"
#include "map/level/map_controller.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline Map {

// Lists the non-empty cells from near to far, without the starting cell: from (2, 1) towards (1,
// 0) it looks at (3, 1), (4, 1) and so on to the wall. The pointers lead to the live lists of the
// grid, not to copies.
InteractionsManager::Line InteractionsManager::GetObjectsToDirection(GridPosition from,
                                                                     GridPosition direction) const {
  Line line;
  // Only a single straight step passes. (1, 1) adds up to 2, and (0, 0) would keep the loop below
  // in one cell for ever.
  if (std::abs(direction.x) + std::abs(direction.y) != 1) return line;
  for (auto cell = from + direction; MapController::IsInsideRoom(cell); cell = cell + direction) {
    if (!ObjectsAt(cell).empty()) line.push_back(&ObjectsAt(cell));
  }
  return line;
}

ObjectRecord InteractionsManager::GetNextObstacleToDirection(
    GridPosition direction, GridPosition fromPosition, bool includeLowWall,
    std::span<const GridPosition> excludingPositions) const {
  // The nearest cell wins, and within a cell the record listed first.
  for (const RecordList* cell : GetObjectsToDirection(fromPosition, direction)) {
    for (const ObjectRecord& obj : *cell) {
      if (IsValidObstacleEntity(*obj, includeLowWall, excludingPositions)) return obj;
    }
  }
  return nullptr;
}

bool InteractionsManager::IsActiveObstacle(const ObjectProperties& obj) {
  return obj.active && CheckType::IsObstacle(obj);
}

bool InteractionsManager::IsValidObstacleEntity(const ObjectProperties& obj, bool includeLowWall,
                                                std::span<const GridPosition> excludingPositions) {
  return IsActiveObstacle(obj) && (includeLowWall || !CheckType::IsLowWallType(obj.type)) &&
         std::ranges::find(excludingPositions, obj.position) == excludingPositions.end();
}

bool InteractionsManager::HasObstacleBetweenTarget(GridPosition fromPosition,
                                                   GridPosition toPosition) const {
  const GridPosition direction = GridPosition::GetDirection(fromPosition, toPosition);
  const ObjectRecord obstacle = GetNextObstacleToDirection(direction, fromPosition, false);
  // An obstacle lies between if the target is still ahead of it. From (1, 1) to (5, 1), one at (3,
  // 1) counts, but one at (6, 1) has the target behind it. Low walls are passed over.
  return obstacle && GridPosition::GetDirection(obstacle->position, toPosition) == direction;
}

}  // namespace Drov::inline Map
