#include "map/minimap/minimap_manager.h"
#include "support/game/game_test.h"

namespace Drov {
namespace {

using Minimap = Testing::GameTest;

// A shrine has no map button, but its map is kept like any other, and its rooms are small stages.
TEST_F(Minimap, RetryPutsTheRoomsAndIconsBackAsTheyWereAtTheCheckpoint) {
  Do("level 103\ntap right right right right right down right down right right");
  MinimapRoom& first = *MinimapManager::Tile(0);
  MinimapRoom& second = *MinimapManager::Tile(1);
  const MinimapElementHandler* pushedBefore = first.GetElementByPosition({6, 4});
  const MinimapElementHandler* pushedAfter = second.GetElementByPosition({5, 1});
  ASSERT_TRUE(pushedBefore && pushedAfter);

  Do("right down left left left left left up up up up up right right\nexpect /room 2");
  EXPECT_NE(second.GetElementByPosition({5, 1}), pushedAfter);
  EXPECT_TRUE(MinimapManager::Tile(2)->IsRevealed());

  Do("select\nexpect /room 1");
  EXPECT_EQ(first.GetElementByPosition({6, 4}), pushedBefore);
  EXPECT_EQ(second.GetElementByPosition({5, 1}), pushedAfter);
  EXPECT_EQ(second.GetElementByPosition({2, 2})->State(), ElementState::Collected);
  EXPECT_TRUE(first.IsRevealed() && first.SaveElementsState().RightConnectionRevealed);
  EXPECT_FALSE(second.SaveElementsState().RightConnectionRevealed);
  EXPECT_FALSE(MinimapManager::Tile(2)->IsRevealed());
}

}  // namespace
}  // namespace Drov
