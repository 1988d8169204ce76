// The nodes that path searches walk, one for each cell of the room.

#include "core/scenes/shortcuts.h"
#include "core/utils/utils_functions.h"
#include "enemies/path/path_node.h"
#include "map/level/map_controller.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Map {

/// Makes every cell walkable; the objects put on the grid afterwards close theirs.
void MapController::AddEmptyNodes() {
  currentRoomTiles_.resize(columns);
  for (int x = 0; x < columns; ++x) {
    currentRoomTiles_[x].clear();
    for (int y = 0; y < rows; ++y) currentRoomTiles_[x].emplace_back(GridPosition(x, y), true);
  }
}

PathNode& MapController::Tile(GridPosition cell) { return currentRoomTiles_[cell.x][cell.y]; }

std::vector<PathNode*> MapController::GetNeighbours(const PathNode& node) {
  GridPosition direction = Hero() ? Hero()->LastDirectionInput() : GridPosition::zero;
  if (direction == GridPosition::zero) direction = GridPosition::up;

  std::vector<PathNode*> neighbours;
  neighbours.reserve(UtilsFunctions::CircularPositions.size());
  for (std::size_t i = 0; i < UtilsFunctions::CircularPositions.size(); ++i) {
    const GridPosition cell = node.Position + direction;
    if (IsInsideRoom(cell)) neighbours.push_back(&Tile(cell));
    direction = UtilsFunctions::GetNextPositionClockwise(direction);
  }
  return neighbours;
}

}  // namespace Drov::inline Map
