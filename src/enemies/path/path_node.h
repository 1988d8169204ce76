#pragma once

#include "core/grid/grid_position.h"

namespace Drov::inline Enemy {

/// One cell as the path searches see it. What a search writes here stays until the next finds it.
struct PathNode {
  PathNode() = default;
  PathNode(GridPosition position, bool walkable) : Walkable(walkable), Position(position) {}

  int fCost() const { return gCost + hCost; }
  /// Above 0 when this node is the more promising: the lower f, and then the lower h.
  int CompareTo(const PathNode& other) const {
    return fCost() != other.fCost() ? other.fCost() - fCost() : other.hCost - hCost;
  }

  bool Walkable = true;
  GridPosition Position;
  /// Steps from the start, and the estimate of those that remain.
  int gCost = 0;
  int hCost = 0;
  PathNode* Parent = nullptr;
  int HeapIndex = 0;
};

}  // namespace Drov::inline Enemy
