/*
 * Checks the grid's answers about single cells: what stands between two of them, whether one can
 * be walked on and in which order its neighbours come. Each test starts in the same room, with a
 * lone wall block at (4, 7).
 */
#include "core/scenes/shortcuts.h"
#include "enemies/path/path_node.h"
#include "map/level/map_controller.h"
#include "support/game/game_test.h"
#include "turn/grid/interactions_manager.h"

namespace {

using namespace Drov;

class RoomGrid : public Testing::GameTest {
 protected:
  void SetUp() override {
    Play({"###############",  //
          "#H..#.........#",  //
          "#.............#",  //
          "#.............#"});
  }

  static std::vector<GridPosition> NeighboursOf(GridPosition cell) {
    std::vector<GridPosition> cells;
    for (const PathNode* node : Level().GetNeighbours(Level().Tile(cell))) {
      cells.push_back(node->Position);
    }
    return cells;
  }
};

TEST_F(RoomGrid, OnlyAnActiveObstacleStrictlyBetweenTwoCellsIsInTheWay) {
  EXPECT_TRUE(Grid().HasObstacleBetweenTarget({2, 7}, {6, 7}));
  EXPECT_TRUE(Grid().HasObstacleBetweenTarget({6, 7}, {2, 7}));
  // The block at 4 is itself the target here, so it is not between the cells. {6, 6} lies in
  // another row and gives no obstacle either.
  EXPECT_FALSE(Grid().HasObstacleBetweenTarget({2, 7}, {4, 7}));
  EXPECT_FALSE(Grid().HasObstacleBetweenTarget({2, 7}, {3, 7}));
  EXPECT_FALSE(Grid().HasObstacleBetweenTarget({2, 7}, {6, 6}));

  Grid().DeactivateBlock(4, 7, false);
  EXPECT_FALSE(Grid().HasObstacleBetweenTarget({2, 7}, {6, 7}));
  Do("right\nexpect /hero/x 13");
}

TEST_F(RoomGrid, TheObjectAddedLastDecidesWhetherACellIsWalkable) {
  const auto pickup = std::make_shared<ObjectProperties>(ObjectProperties{.type = "8"});
  Grid().AddObject(pickup, 4, 7);
  // The pickup covers the wall block in the same cell, and removing it brings the block's answer
  // back.
  EXPECT_TRUE(Level().Tile({4, 7}).Walkable);
  Grid().RemoveObject(pickup);
  EXPECT_FALSE(Level().Tile({4, 7}).Walkable);
}

TEST_F(RoomGrid, NeighboursGoClockwiseFromTheHerosLastMove) {
  using Cells = std::vector<GridPosition>;
  // Before a move the order starts with up, then right, down and left.
  EXPECT_EQ(NeighboursOf({5, 5}), (Cells{{5, 6}, {6, 5}, {5, 4}, {4, 5}}));
  Do("down");
  // Now it starts with down. Left of x 0 there is no cell, so that one is left out and up and
  // right follow.
  EXPECT_EQ(NeighboursOf({0, 5}), (Cells{{0, 4}, {0, 6}, {1, 5}}));
}

}  // namespace
