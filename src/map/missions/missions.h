/*
 * Defines the missions as single bits that combine into sets, with the operations to join, remove
 * and test them.
 */
#pragma once

#include "engine/base/named_enum.h"

namespace Drov {

/// A set of flags. The values are stored.
ENGINE_ENUM(Missions, NONE = 0, ALL_ELEMENTS = 1, MAX_TIME = 2, MOVES = 4, KILL_ALL = 8,
            NO_KILL = 16, DONT_DIE = 32, NO_DAMAGE = 64, COMPLETED = 128);

constexpr int ToBits(Missions set) { return static_cast<int>(set); }
constexpr Missions operator|(Missions a, Missions b) { return Missions{ToBits(a) | ToBits(b)}; }
constexpr Missions Without(Missions set, Missions flag) {
  return Missions{ToBits(set) & ~ToBits(flag)};
}
// One shared bit is enough: 5 contains 4 but not 2.
constexpr bool Contains(Missions set, Missions flag) { return (ToBits(set) & ToBits(flag)) != 0; }

}  // namespace Drov
