#pragma once

#include <utility>
#include <vector>

#include "core/grid/grid_position.h"

namespace Drov::inline Enemy {

struct Path {
  Path() = default;
  Path(std::vector<GridPosition> positions, int fCost)
      : Positions(std::move(positions)), FCost(fCost) {}
  explicit Path(GridPosition position) : Positions{position} {}

  /// From the first step up to the target. Empty when there is no way.
  std::vector<GridPosition> Positions;
  int FCost = 0;
};

}  // namespace Drov::inline Enemy
