/*
 * Tests bots that sleep above a beam and hunt the hero once they are woken. The rooms cover the
 * beam's extent, waking by group, the doors a group holds, breaking through blocks, and what is
 * restored after a retry or on another visit. Rows are written with their walls here, so a
 * letter's index is its x, and the first row is y 8. Damage is often dealt directly, to wake or
 * kill a bot without moving the hero.
 */
#include "core/scenes/shortcuts.h"
#include "core/tiled/check_type.h"
#include "enemies/path/path_node.h"
#include "enemies/sentry/sentry_bot_enemy_behaviour.h"
#include "map/level/map_controller.h"
#include "support/game/game_test.h"
#include "turn/grid/interactions_manager.h"

namespace Drov {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SentryBots : public Testing::GameTest {
 protected:
  // S and U are the same type of bot in two different groups. The door A shares its id with the
  // group of S, so only those bots hold it.
  void Enter(std::vector<std::string> rows) {
    Play(std::move(rows), {{'S', {14, R"("type": "14", "id": "a")"}},
                           {'U', {14, R"("type": "14", "id": "b")"}},
                           {'A', {4, R"("id": "a")"}}});
  }
  static SentryBotEnemyBehaviour& Bot(int index) {
    return *ComponentOf<SentryBotEnemyBehaviour>(*Grid().GetEnemies()[index]);
  }
  /// From the top.
  static std::vector<int> BeamRows(int column) {
    // A row is listed once for each laser record in its cell, so two beams on one cell would show
    // up as a duplicate.
    std::vector<int> rows;
    for (int y = MapController::rows - 1; y >= 0; --y) {
      for (const ObjectRecord& record : Grid().ObjectsAt({column, y})) {
        if (CheckType::IsLaserType(record->type)) rows.push_back(y);
      }
    }
    return rows;
  }
  // The damage is resolved first and then taken, with the same amount in both calls. One point is
  // enough to wake a bot and three kill it.
  static void Strike(int index, int damage) {
    Bot(index).ResolveDamageCalculation(AttackType::OTHER, damage, false, true);
    Bot(index).TakeDamage(damage, AttackType::OTHER, false);
  }
};

TEST_F(SentryBots, ABeamWakesItsGroupWhichHoldsItsDoorUntilTheLastOneDies) {
  Enter({"###############",  //
         "#......S#S#U###",  //
         "#......########",  //
         "#.H...........A"});
  // A wall lies right under the first bot, so it has no beam to cross, and the hero's moves below
  // leave it asleep.
  Do("left\n expect /enemies/0/x 7");
  EXPECT_TRUE(Bot(0).IsDormant());
  Do("up right\n expect /doors/0/open false");  // The sword does what the beam would.
  EXPECT_TRUE(Bot(1).IsAwake());
  EXPECT_TRUE(Bot(2).IsDormant());

  // One bot of the group is still alive after this, so the door has to stay shut until the next
  // strike.
  Strike(0, 3);
  Do("settle\n expect /doors/0/open false");
  Strike(1, 3);
  Do("settle\n expect /doors/0/open true");
  EXPECT_FALSE(Grid().DoorsLockedCombat());
}

TEST_F(SentryBots, CrossingTheBeamStartsTheHuntInThatTurn) {
  Enter({"###############",  //
         "#......S......#",  //
         "#.............#",  //
         "#H........#####"});
  // The beam runs down from the bot at (7, 7) through rows 6 and 5 and ends at the wall in row 4.
  EXPECT_THAT(BeamRows(7), ElementsAre(6, 5));
  // A sleeping bot blocks its own cell.
  EXPECT_FALSE(Level().Tile({7, 7}).Walkable);
  // The slide along row 5 passes x 7. By the end of the same turn the bot has left its cell and
  // its beam is gone.
  Do("right");
  EXPECT_TRUE(Bot(0).IsAwake());
  EXPECT_NE(Bot(0).CurrentPosition(), GridPosition(7, 7));
  EXPECT_THAT(BeamRows(7), IsEmpty());
}

// Every row is open at x 7, so no wall stops the beam. From the bot at y 2 it has to end at y 0,
// inside the grid.
TEST_F(SentryBots, ABeamEndsAtTheBottomRowWithNothingBelow) {
  std::vector<std::string> rows(9, "#.............#");
  rows[1] = "#H............#";
  rows[6] = "#......S......#";
  Enter(rows);
  EXPECT_THAT(BeamRows(7), ElementsAre(1, 0));
}

TEST_F(SentryBots, TheBeamFollowsWhatIsPushedIntoItAndWhatIsBrokenOutOfIt) {
  Enter({"###############",  //
         "#...S..U......#",  //
         "#.............#",  //
         "#.Hb..........#",  //
         "#.#....x......#",  //
         "#.............#"});
  // The push moves the block from (3, 5) to (4, 5), right under the bot, so only row 6 is left to
  // the beam.
  Do("right");
  EXPECT_THAT(BeamRows(4), ElementsAre(6));
  // The block leaves column 4, and the beam reaches down to row 3 again.
  Do("right right");
  EXPECT_THAT(BeamRows(4), ElementsAre(6, 5, 4, 3));
  EXPECT_FLOAT_EQ(Bot(0).Self()->Find("#Beam")->LocalScale().y, 0.9f * 5);

  EXPECT_THAT(BeamRows(7), ElementsAre(6, 5));
  // The block at (7, 4) had cut the beam off after row 5. The extent is compared after one more
  // turn.
  Grid().DeactivateBlock(7, 4, true);
  Do("left");
  EXPECT_THAT(BeamRows(7), ElementsAre(6, 5, 4, 3));
  EXPECT_TRUE(Bot(0).IsDormant());
}

TEST_F(SentryBots, OneWalledOffFromTheHeroBreaksThroughTheNearestBlock) {
  Enter({"###############",  //
         "#H..x..S.....b#"});
  // The strike wakes the bot at x 7. The block at x 4 is three cells away and the one at x 13 six,
  // so it goes left one cell a turn, breaks the nearer one from x 5 and leaves the other alone.
  Strike(0, 1);
  Do(R"(right
        expect /enemies/0/x 6
        left
        expect /enemies/0/x 5
        expect /blocks/0/active false
        expect /blocks/1/active true
        right
        expect /hero/x 12)");
}

// While the hero pushes the block from x 2 to x 5, the bot comes from x 11 and breaks it from x 6,
// the cell beside its final place.
TEST_F(SentryBots, OneWhoseBlockIsPushedAwayFollowsIt) {
  Enter({"###############",  //
         "#Hb........S..#"});
  Strike(0, 1);
  Do(R"(right right right right right right
        expect /blocks/0 {"x":5,"y":7,"active":false}
        expect /enemies/0/x 6)");
}

TEST_F(SentryBots, ABlockDoesNotComeBackOnTopOfTheOneThatBrokeIt) {
  Enter({"##############################",  //
         "#.........Sb.HOO.............#",  //
         "#############.################"});
  Strike(0, 1);
  // The bot has broken the block at x 11 and stands in its cell when the hero goes through the
  // opening and comes back. The block must stay broken and the cell walkable.
  Do(R"(settle
        down up
        expect /enemies/0/x 11
        right left
        expect /room 0
        expect /enemies/0/x 11
        expect /blocks/0/active false)");
  EXPECT_TRUE(Level().Tile({11, 7}).Walkable);
}

TEST_F(SentryBots, OneRestoredAwakeHuntsOnAndOneRestoredDeadIsNoObstacle) {
  Enter({"###############",  //
         "#.U.........S.#",  //
         "#.............#",  //
         "#..H.c.#......A"});
  // Both strikes come before the hero slides over the checkpoint, so it stores one dead bot and
  // one awake and wounded.
  Strike(0, 3);
  Strike(1, 1);
  Do("settle\n right");
  Level().RetryCheckpoint();
  Do("settle\n expect /doors/0/open false");
  EXPECT_TRUE(Bot(1).IsAwake());
  EXPECT_THAT(BeamRows(2), IsEmpty());
  EXPECT_THAT(BeamRows(Bot(1).CurrentPosition().x), IsEmpty());
  EXPECT_TRUE(Level().Tile({2, 7}).Walkable);

  const GridPosition before = Bot(1).CurrentPosition();
  Do("left");
  EXPECT_NE(Bot(1).CurrentPosition(), before);
  // Together with the strike before the checkpoint this makes three damage, so the wound has to
  // survive the retry for the door to open.
  Strike(1, 2);
  Do("settle\n expect /doors/0/open true");
}

TEST_F(SentryBots, OnesFoundDeadOrAwakeOnAnotherVisitLayNoBeam) {
  Enter({"##############################",  //
         "#.U.......S...#..............#",  //
         "#.............#..............#",  //
         "#H............OO.............#"});
  Strike(0, 3);
  Strike(1, 1);
  // The second move takes the hero into the next room and the third brings him back, so both bots
  // are met on a new visit.
  Do("settle\n right right left\n expect /room 0");
  EXPECT_FALSE(Bot(0).IsActive());
  EXPECT_TRUE(Bot(1).IsAwake());
  EXPECT_THAT(BeamRows(2), IsEmpty());
  EXPECT_THAT(BeamRows(10), IsEmpty());
  EXPECT_TRUE(Level().Tile({2, 7}).Walkable);
  EXPECT_TRUE(Level().Tile(Bot(1).CurrentPosition()).Walkable);
}

}  // namespace
}  // namespace Drov
