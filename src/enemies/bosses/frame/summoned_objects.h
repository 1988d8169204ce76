#pragma once

#include <vector>

#include "core/pools/pool_map.h"
#include "engine/base/math.h"

namespace Drov::inline Enemy {

/// Takes the summoned mines, turrets or switches (as `pool` says) off the grid, last first, and
/// returns them to that pool. Gives the places where they stood.
std::vector<Engine::Vec2> DismissSummoned(PoolMap pool);

}  // namespace Drov::inline Enemy
