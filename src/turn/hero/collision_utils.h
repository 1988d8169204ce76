#pragma once

#include "core/grid/grid_position.h"

namespace Drov {

/// The rules of the hero's slide.
struct CollisionUtils {
  static constexpr int kRefused = -1;

  /// How many cells the hero slides, or `kRefused`. It also sets off what the slide touches:
  /// enemies are marked for the slash, pick-ups wait to be reached, a door beside it is passed.
  static int VerifyStraightCollision(GridPosition direction);
};

}  // namespace Drov
