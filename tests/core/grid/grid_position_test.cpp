/*
 * Checks that grid positions round halves to the even neighbour and compare x and y separately.
 */
#include "core/grid/grid_position.h"

#include <gtest/gtest.h>

namespace Drov {
namespace {

TEST(GridPosition, RoundsHalvesToEven) {
  EXPECT_EQ(GridPosition(2.5f, 3.5f), GridPosition(2, 4));
  EXPECT_EQ(GridPosition(-0.5f, 1.49f), GridPosition(0, 1));
  EXPECT_EQ(GridPosition(-1.5f, 0.5f), GridPosition(-2, 0));
}

TEST(GridPosition, ComparesEachAxisOnItsOwn) {
  EXPECT_EQ(GridPosition::GetDirection({3, 3}, {7, 1}), GridPosition(1, -1));
  EXPECT_EQ(GridPosition::GetDirection({3, 3}, {3, 3}), GridPosition::zero);
  // x is smaller but y is larger, so neither position is at least or at most the other.
  EXPECT_FALSE(GridPosition(2, 5) >= GridPosition(3, 1));
  EXPECT_FALSE(GridPosition(2, 5) <= GridPosition(3, 1));
}

}  // namespace
}  // namespace Drov
