/*
 * Checks how blocks are pushed, broken and kept when the hero changes rooms, retries from a
 * checkpoint or restarts. Each test sketches a map with Play, drives the hero with Do and compares
 * the reported state or the grid's own objects. Cells count from x 0 at the left wall of a room,
 * and the first row under the top wall is y 7.
 */
#include <functional>

#include "core/scenes/shortcuts.h"
#include "enemies/path/path_node.h"
#include "engine/render/sprite_renderer.h"
#include "map/level/map_controller.h"
#include "support/game/game_test.h"
#include "turn/blocks/block_breakable.h"
#include "turn/blocks/block_movable.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov {
namespace {

class Blocks : public Testing::GameTest {
 protected:
  /// Holds `expect` after the visit next door that `route` makes, and again after a retry.
  void ExpectKeptAcrossAVisitAndARetry(const std::string& route,
                                       const std::function<void()>& expect) {
    // The route must end back in the room that `expect` describes. The second check comes after
    // the retry has settled, so it covers what the checkpoint kept as well as what the visit kept.
    Do(route);
    expect();
    Level().RetryCheckpoint();
    Do("settle");
    expect();
  }
};

TEST_F(Blocks, APushMovesTheBlockOneCellAndOnlyIntoAFreeOne) {
  Play({"###############",  //
        "#H..b.Z.......#"},
       {{'Z', {14, R"("type": "2")"}}});
  // The hero slides from 1 to 3, and the next command moves the block from 4 to 5 while he stays.
  // Of the last two, one brings him to 4 and the other fails, as the enemy at 6 blocks the block.
  Do(R"(right
        expect /hero/x 3
        expect /blocks/0/x 4
        right
        expect /hero/x 3
        expect /blocks/0/x 5
        right right
        expect /hero/x 4
        expect /blocks/0/x 5)");
  // The block must hand over its cell: 4 becomes walkable again and 5 stops being so.
  EXPECT_TRUE(Level().Tile({4, 7}).Walkable);
  EXPECT_FALSE(Level().Tile({5, 7}).Walkable);
}

TEST_F(Blocks, ACartKeepsToItsTrack) {
  Play({"###############",  //
        "#HC==.........#"});
  // Pushes and steps alternate: cart to 3, hero to 2, cart to 4, hero to 3. The track ends at 4,
  // so the fifth command moves neither.
  Do(R"(right right right right
        expect /blocks/0/x 4
        right
        expect /blocks/0/x 4
        expect /hero/x 3)");
}

TEST_F(Blocks, TracksJoinTheirNeighbours) {
  Play({"###############",  //
        "#H.===........#",  //
        "#...==..=.....#",  //
        "#....=........#"});
  // Sprite and rotation follow from which of the four neighbours are track. {4, 7} has track to
  // the west, east and south, so it is a tee at -90; {5, 5} has it only to the north, an end at 0;
  // {8, 6} has none.
  const struct {
    GridPosition cell;
    std::string sprite;
    float rotation;
  } pieces[] = {{{3, 7}, "end", -90}, {{4, 7}, "tee", -90},  {{5, 7}, "bend", -180},
                {{4, 6}, "bend", 0},  {{5, 6}, "tee", -180}, {{5, 5}, "end", 0},
                {{8, 6}, "lone", 0}};
  for (const auto& piece : pieces) {
    const Engine::Object& track = *Grid().ObjectsAt(piece.cell).front()->instance;
    EXPECT_EQ(track.Get<Engine::SpriteRenderer>()->GetSprite().Name(),
              "elements/track_" + piece.sprite);
    EXPECT_EQ(track.LocalRotation(), piece.rotation) << piece.sprite;
  }
}

TEST_F(Blocks, StayPushedAndBrokenAcrossAVisitNextDoorAndARetryUnlessTheyReset) {
  Play({"##############################",  //
        "#.bHxr......c.OO.............#"},
       {{'r', {17, R"("reset": true)"}}});
  Do("left right right right right\n expect /hero/x 13");
  // The pushed block stays at 1 and the broken one at 4 stays gone. The one at 5, marked "reset",
  // was broken on the way too but is active again.
  const auto expectAsLeft = [this] {
    Do(R"(expect /room 0
          expect /blocks [{"x":1,"y":7,"active":true},{"x":4,"y":7,"active":false},{"x":5,"y":7,"active":true}])");
    EXPECT_TRUE(Level().Tile({4, 7}).Walkable);
    EXPECT_TRUE(Level().Tile({2, 7}).Walkable);
  };
  ExpectKeptAcrossAVisitAndARetry("right left", expectAsLeft);
}

TEST_F(Blocks, OneBrokenWhereItCanBePushedStaysBrokenAcrossAVisitNextDoorAndARetry) {
  Play({"##############################",  //
        "#b..H.......c.OO.............#"});
  // This block is movable and breakable at once, so it is looked up as the one and damaged as the
  // other.
  auto* block = Grid().getMovable().front()->Self()->Get<BlockBreakable>();
  ASSERT_NE(block, nullptr);
  block->CalcBreak();  // As a sentry bot's blow does, before the bot walks on.
  block->TakeDamage();
  const auto expectBroken = [this] {
    Do(R"(expect /room 0
          expect /blocks [{"x":1,"y":7,"active":false}])");
    EXPECT_TRUE(Level().Tile({1, 7}).Walkable);
  };
  ExpectKeptAcrossAVisitAndARetry("right right left", expectBroken);
}

TEST_F(Blocks, ARestartOrARetryAtAnyMomentOfAPushLeavesNothingBehind) {
  Play({"###############",  //
        "#H.cb.........#"});
  for (const bool retry : {false, true}) {
    // Interrupts the push after 2, 8 and 16 frames, so that the block is caught at different
    // points of its move.
    for (const int frames : {2, 8, 16}) {
      SCOPED_TRACE(testing::Message() << (retry ? "retry " : "restart ") << frames);
      // A restart puts the hero back at 1 and a retry leaves him at 3, so only some rounds need
      // this step.
      if (Hero()->CurrentPosition().x != 3) Do("right");  // Onto the checkpoint, by the block.
      Do("press RightArrow");
      session.Step(frames);
      Do("release RightArrow");
      retry ? Level().RetryCheckpoint() : Level().RestartAll();
      Do(R"(settle
            wait 0.5
            expect /blocks [{"x":4,"y":7,"active":true}])");
      // A second block here would be one left over from the interrupted push.
      EXPECT_EQ(Level().TransformObjects()->GetAllInChildren<BlockMovable>().size(), 1u);
      EXPECT_EQ(Hero()->CurrentPosition().x, retry ? 3 : 1);
    }
  }
  Do("right\n expect /blocks/0/x 5");
}

TEST_F(Blocks, OneStillSlidingAsTheHeroLeavesIsFoundWhereItWasGoing) {
  Play({"##############################",  //
        "#...........bHOO.............#"});
  player.Make("left");
  // Waits until the grid lets go of the block, but at most 60 frames, so that a stuck push cannot
  // hang the test.
  for (int i = 0; i < 60 && Grid().InteractingBlock(); ++i) session.Step();
  const BlockMovable* block = Grid().getMovable().front();
  player.Make("right");
  ASSERT_TRUE(Level().EnteringRoom());
  // Proves that the test caught the right moment: the block is on its way from 12 to 11 and has
  // not arrived.
  ASSERT_GT(block->Self()->Position().x, 11);
  Do("settle\n expect /room 1");
  EXPECT_THAT(Level().TransformObjects()->GetAllInChildren<BlockMovable>(), testing::IsEmpty());
  Do(R"(left
        expect /blocks [{"x":11,"y":7,"active":true}]
        left
        expect /hero/x 12)");
}

}  // namespace
}  // namespace Drov
