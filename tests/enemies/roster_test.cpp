/*
 * Covers how enemies share out cells, how a turn survives interruptions, and how path searches are
 * queued and answered. The roster tests play turns, some of them frame by frame, to catch a hit or
 * a pause in the middle of an action. The search tests call the two request managers directly.
 * Answers arrive through callbacks while the session steps, so each test has to step before it
 * reads them.
 */
#include "enemies/path/path_request_manager.h"
#include "enemies/roster/enemies_manager.h"
#include "map/level/map_controller.h"
#include "support/game/combat_test.h"
#include "turn/cycle/turn_manager.h"

namespace Drov {
namespace {

using Roster = Testing::CombatTest;
using Searches = Testing::CombatTest;
using Cells = std::vector<GridPosition>;

// Both zombies head for (3, 6). The one at (3, 7) stays where it is, and the one at (4, 6) gets
// the cell.
TEST_F(Roster, TheFirstOfTwoGivesUpAContestedCell) {
  Fight({"H#Z", "...Z"});
  Do("down");
  EXPECT_EQ(Foe(0).CurrentPosition(), GridPosition(3, 7));
  EXPECT_EQ(Foe(1).CurrentPosition(), GridPosition(3, 6));
}

// The zombie at (2, 7) is told to enter the dummy's cell. Walls and the hero close off the other
// sides, so the only cell left to it is its own. The calculation is run by itself, without a turn.
TEST_F(Roster, GivingWayNeverLeadsOntoTheHero) {
  Fight({"HZd"});
  Foe(0).SetNextPosition(Foe(1).CurrentPosition());
  Engine::Scheduler::Run(Hero(), EnemiesManager::Instance()->ResolveEnemiesMovementCalculation());
  session.Step(5);
  EXPECT_EQ(Foe(0).NextPosition(), GridPosition(2, 7));
}

TEST_F(Roster, AHitInMidStepDoesNotStallTheTurn) {
  Fight({"H#", "......T"});
  player.Make("down");
  // The limit of 120 frames keeps a tank that never starts to walk from hanging the test; the
  // assertion below then reports it.
  for (int frame = 0; frame < 120 && !Foe().IsMoving(); ++frame) session.Step();
  ASSERT_TRUE(Foe().IsMoving());
  Foe().ResolveDamageCalculation(AttackType::OTHER, 1, false, true);
  Foe().TakeDamage(1, AttackType::OTHER, false);
  session.Step(60);
  EXPECT_FALSE(TurnManager::Instance()->IsTurnRunning());
  EXPECT_EQ(Foe().CurrentPosition(), GridPosition(6, 6));
}

TEST_F(Roster, APauseInAnyFrameOfABlowLosesNothing) {
  Fight({"HT"});
  for (int frames = 0; frames < 30; ++frames) {
    // Each pass must begin at six health, or the expected five would hold only for the first of
    // them.
    Foe().SetMaxHealth(6);
    player.Make("right");
    session.Step(frames);
    // Pausing after 0 to 29 frames covers the moments before, during and after the blow. It must
    // land exactly once.
    Do("start\nwait 0.2\nstart");
    ASSERT_EQ(Foe().HealthPoints(), 5) << frames;
  }
}

// The wound comes three frames into the slide, before the punch lands, so the dummy still has both
// health. The next press must not find the hero stuck in the broken-off punch.
TEST_F(Roster, APunchCutShortByAWoundCanBeThrownAgain) {
  Fight({"H.....d"});
  player.Make("right");
  session.Step(3);
  Hero()->ApplyDamage(1);
  Do("settle");
  EXPECT_EQ(Foe().HealthPoints(), 2);
  Do("right");
  EXPECT_EQ(Foe().HealthPoints(), 1);
}

TEST_F(Roster, ARetryAfterDefeatRestoresTheCheckpointsEnemies) {
  Fight({"Hc.#", "##.#", "##d#", "##.#", "##......S"});
  Do("right");
  const GridPosition atCheckpoint = Foe(1).CurrentPosition();
  // With one life left, a single shot is enough for the defeat that the retry needs.
  Hero()->SetLives(1);
  Do("down");  // Through the dummy, and into the shooter's line.
  ASSERT_FALSE(Foe(0).IsActive());
  Do("expect /overlay \"Defeat\"\nchoose RetryCheckpoint\nexpect /hero/health 10\nexpect /hero/x "
     "2");
  EXPECT_TRUE(Foe(0).IsActive());
  EXPECT_EQ(Foe(1).CurrentPosition(), atCheckpoint);
}

// From (3, 5) to (2, 6) there are two ways of two steps. After a move up the path goes up first,
// after a move down it goes left first. A path leaves out its start and includes its target.
TEST_F(Searches, EqualWaysAreToldApartByTheHerosLastMove) {
  Fight({"H..", "...", "..."});
  Cells found;
  const auto search = [&](GridPosition lastMove) {
    Hero()->SetLastDirectionInput(lastMove);
    PathRequestManager::RequestPath({3, 5}, {2, 6}, Hero(),
                                    [&](const Path& path) { found = path.Positions; });
    session.Step(2);
    return found;
  };
  EXPECT_EQ(search(GridPosition::up), (Cells{{3, 6}, {2, 6}}));
  EXPECT_EQ(search(GridPosition::down), (Cells{{2, 5}, {2, 6}}));
}

TEST_F(Searches, ManyTargetsGiveTheNearestOrNothing) {
  Fight({"H......#."});
  const auto search = [&](const Cells& targets) {
    std::vector<Cells> found;
    MultiPathRequestManager::RequestPath({4, 7}, targets, Hero(), [&](const auto& paths) {
      for (const Path& path : paths) found.push_back(path.Positions);
    });
    session.Step(2);
    return found;
  };
  using testing::ElementsAre;
  // The targets one step away are both answered, and the one three steps away is dropped.
  EXPECT_THAT(search({{3, 7}, {7, 7}, {5, 7}}),
              testing::UnorderedElementsAre(Cells{{3, 7}}, Cells{{5, 7}}));
  EXPECT_THAT(search({{4, 7}, {5, 7}}), ElementsAre(Cells{{5, 7}}, Cells{}));
  // The wall at x 8 cuts off (9, 7). One target out of reach leaves a single empty path, although
  // (5, 7) is right beside the start.
  EXPECT_THAT(search({{5, 7}, {9, 7}}), ElementsAre(Cells{}));
}

TEST_F(Searches, OneAFrameAndEachQueueEmptiesBeforeTheOtherHasTheGate) {
  Fight({"H..."});
  int frame = 0;
  std::vector<std::pair<int, char>> answers;
  const auto answer = [&](char search) {
    // The frame is captured by reference, so the value recorded is that of the frame in which the
    // answer comes. The letter is copied, because the parameter is gone by then.
    return [&answers, &frame, search](const auto&) { answers.emplace_back(frame, search); };
  };
  PathRequestManager::RequestPath({4, 7}, {1, 7}, Hero(), answer('a'));
  MultiPathRequestManager::RequestPath({4, 7}, {{1, 7}}, Hero(), answer('m'));
  PathRequestManager::RequestPath({4, 7}, {2, 7}, Hero(), answer('b'));
  for (; frame < 5; ++frame) session.Step();
  using testing::Pair;
  // The search 'm' was asked for before 'b' but is answered after it, because the queue of single
  // searches is emptied first.
  EXPECT_THAT(answers, testing::ElementsAre(Pair(0, 'a'), Pair(1, 'b'), Pair(2, 'm')));
}

TEST_F(Searches, ARequesterThatIsGoneGetsNothingAndFreesTheGate) {
  Fight({"H..."});
  Engine::Object* requester = Engine::Object::Create("Requester");
  int answers = 0;
  // The requester is destroyed while its search is pending. A call to this callback would fail the
  // test, and a gate left shut would keep the second search from its answer.
  PathRequestManager::RequestPath({4, 7}, {1, 7}, requester, [](const Path&) { FAIL(); });
  MultiPathRequestManager::RequestPath({4, 7}, {{1, 7}}, Hero(), [&](const auto&) { ++answers; });
  requester->DestroyNow();
  session.Step(3);
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(Level().FindingPath());
}

}  // namespace
}  // namespace Drov
