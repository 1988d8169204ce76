/*
 * Checks mines and turrets: when they go off, whom they hurt, and that nothing of them lingers
 * after a restart, a retry or a change of room. Tests sketch a map, play it by commands and then
 * look at the grid, the pools and the world for leftovers. The numbers rest on the hero having 10
 * health, a mine costing him 4 and a turret's shot 2.
 */
#include "core/pools/pool_dictionary.h"
#include "core/scenes/shortcuts.h"
#include "engine/scene/world.h"
#include "map/camera/letterbox_manager.h"
#include "map/level/map_controller.h"
#include "support/game/game_test.h"
#include "turn/cycle/turn_manager.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hazards/land_mine_behaviour.h"
#include "turn/hazards/turret_behaviour.h"
#include "turn/hero/player_controller.h"

namespace Drov {
namespace {

using Mines = Testing::GameTest;
using Turrets = Testing::GameTest;

// The digit of a mine is the number of valid moves until it goes off. 'T' starts at phase 2, so
// its next shot goes along its row.
const Testing::Legend kLegend = {{'1', {13, R"("countdown": "1")"}},
                                 {'3', {13, R"("countdown": "3")"}},
                                 {'9', {13, R"("countdown": "9")"}},
                                 {'T', {20, R"("phase": "2")"}},
                                 {'Z', {14, R"("type": "2")"}}};

// Fire tiles are pooled, so one that has burnt out is inactive rather than gone. Zero means that
// no fire is left.
std::ptrdiff_t FireTilesOut() {
  return std::ranges::count_if(PoolDictionary::GetPoolList(PoolMap::FIRE_TILE),
                               [](const Engine::Object* tile) { return tile->ActiveSelf(); });
}

/// -1 for none.
int DigitShown(int mine) {
  int shown = -1;
  for (const auto* digit : Grid().LandMines()[mine]->Self()->Find("#Countdown")->Children()) {
    if (!digit->ActiveSelf()) continue;
    // `shown` must still be -1 whenever an active digit is found, so two digits at once fail the
    // test. The digit's place among its siblings is its value.
    EXPECT_EQ(std::exchange(shown, digit->SiblingIndex()), -1);
  }
  return shown;
}

TEST_F(Mines, OneWithoutACountdownWaitsForTheHeroAndThenClearsTheWay) {
  Play({"###############",  //
        "#..H..m.......#"});
  // Passing no one, the mine outlasts the step to the left. On the way back the hero stops at 5,
  // next to it, and falls from 10 to 6; after that the row is open up to 13.
  Do(R"(left
        expect /mines/0/active true
        right
        expect /hero/x 5
        expect /hero/health 6
        expect /mines/0/active false
        right
        expect /hero/x 13)");
  EXPECT_EQ(FireTilesOut(), 0);
}

TEST_F(Mines, AnEnemyWithItsBackToOneSetsItOffButKeepsItsCell) {
  Play({"###############",  //
        "#H..Zm........#"},
       kLegend);
  Do("right\n expect /hero/x 3\n expect /mines/0/active false");
}

TEST_F(Mines, ACountdownStepsWithValidMovesAndALowWallShelters) {
  Play({"###############",  //
        "#H...w.3..Z...#"},
       kLegend);
  EXPECT_EQ(DigitShown(0), 3);
  // `up` runs into the wall and does not count, so two valid moves take the mine from 3 to 1. The
  // next sets it off with the hero at 4, behind the low wall at 5, while the enemy at 10 has no
  // shelter.
  Do("right up left\n expect /mines/0/active true");
  EXPECT_EQ(DigitShown(0), 1);
  Do(R"(right
        expect /mines/0/active false
        expect /hero/health 10
        expect /enemies/0/active false)");
}

TEST_F(Mines, AChainedMineBurnsItsOwnCross) {
  Play({"###############",  //
        "#1...m.......m#",  //
        "#####.#########",  //
        "#H....#.m.....#"},
       kLegend);
  int announced = 0;
  InteractionsManager::OnAllMinesExploded.Subscribe(&Grid(), [&announced] { ++announced; });
  // The fire of the mine at (1, 7) sets off the one at (5, 7), which burns down the gap in column
  // 5 to the hero at (5, 5). The mine at (8, 5) is spared by the wall at 6.
  Do(R"(right
        expect /hero/health 6
        expect /mines/2/active false
        expect /mines/3/active true)");
  // One mine is still whole, so nothing is announced until that one has gone off as well.
  EXPECT_EQ(announced, 0);
  Grid().LandMines()[3]->PrepareActivation();
  Do("left");
  EXPECT_EQ(announced, 1);
}

TEST_F(Mines, EachOneThatReachesTheHeroHurtsHimOnceEvenWhenArmedAndChainedAtOnce) {
  Play({"###############",  //
        "#1.H....m.....#"},
       kLegend);
  // The hero stops at 7, beside the mine at 8, as the countdown at 1 runs out. The second mine is
  // both touched and reached by fire, yet goes off once: 10 - 4 - 4 = 2.
  Do(R"(right
        expect /hero {"x":7,"y":7,"health":2,"alive":true,"sword":true,"key":false,"shield":false}
        expect /mines [{"x":1,"y":7,"active":false},{"x":8,"y":7,"active":false}])");
}

// The hero's two hurts come some frames apart, depending on how far each fire has to run; in the
// first room the second lands just as the first one's clip has ended.
TEST_F(Mines, TwoThatBothReachTheHeroLeaveHimFreeToMove) {
  const struct {
    int left, right;
    const char* move;
  } kRooms[] = {{2, 13, "right"}, {2, 13, "left"}, {2, 12, "right"},
                {6, 13, "right"}, {1, 13, "left"}, {3, 13, "right"}};
  for (const auto& [left, right, move] : kRooms) {
    SCOPED_TRACE(testing::Message() << left << " " << right << " " << move);
    std::string row = "#.............#";
    row[8] = 'H';
    // A countdown of 3 cannot run out in the one move made here. The hero touches one mine, and
    // its fire sets off the other.
    row[left] = row[right] = '3';
    Play({"###############", "#.............#", "#.............#", "#.............#",
          "#.............#", "#.............#", row, "#.............#", "###############"},
         kLegend);
    Do(std::string(move) + "\n expect /hero/health 2\n expect /mines/1/active false");
    // The second hurt must not leave him locked. The step up from y 2 to 7 proves it in play.
    EXPECT_TRUE(Hero()->CanMove());
    Do("up\n expect /hero/y 7");
  }
}

TEST_F(Mines, KeepTheirCountAndTheirAbsenceAcrossAVisitNextDoorAndARetry) {
  Play({"##############################",  //
        "#....H...c....OO.............#",  //
        "##############################",  //
        "#1.w..9.w....t################"},
       kLegend);
  // The first move sets off the mine at 1, and the two together bring the other from 9 to 7. The
  // low walls keep the fire away from it.
  Do("left right");
  Level().RetryCheckpoint();
  Do("settle\n expect /mines/0/active false\n expect /turrets/0/phase 1");
  EXPECT_EQ(DigitShown(1), 7);
  // The step to the door counts and brings the mine to 6; going through it and back does not.
  Do(R"(right right
        expect /mines []
        left
        expect /mines/0/active false
        expect /turrets/0/phase 2)");
  EXPECT_EQ(DigitShown(1), 6);
  // Inactive ones are included, so the exploded mine and the live one make two. More would mean
  // that a rebuilt room left duplicates.
  EXPECT_EQ(Engine::World::FindAll<LandMineBehaviour>(Engine::Include::Inactive).size(), 2u);
}

TEST_F(Mines, ARestartOrARetryAtAnyMomentOfAnExplosionLeavesNothingBehind) {
  Play({"###############",  //
        "#Hc..........m#"});
  for (const bool retry : {false, true}) {
    // Ten moments from frame 10 to 118, spread over the walk to the mine and its explosion.
    for (int frames = 10; frames < 130; frames += 12) {
      SCOPED_TRACE(testing::Message() << (retry ? "retry " : "restart ") << frames);
      Do("press RightArrow");
      session.Step(frames);
      Do("release RightArrow");
      retry ? Level().RetryCheckpoint() : Level().RestartAll();
      Do("settle");
      EXPECT_FALSE(Grid().OnMineExplosion());
      EXPECT_EQ(FireTilesOut(), 0);
      // The extra second gives a leftover fire or a late hurt the time to show.
      Do("wait 1\n expect /hero/health 10\n expect /mines/0/active true");
      EXPECT_EQ(Hero()->CurrentPosition().x, retry ? 2 : 1);
      EXPECT_EQ(Engine::World::FindAll<LandMineBehaviour>(Engine::Include::Inactive).size(), 1u);
    }
  }
}

TEST_F(Mines, OneArmedAsTheHeroSlipsThroughAnAutomaticDoorHoldsNothingUp) {
  Play({"##############################",  //
        "#1..H.........AO.............#"},
       {{'1', kLegend.at('1')}, {'A', {4, R"("autothru": "true")"}}});
  Do("right\n expect /room 1");
  // The mine runs out on the very move that carries the hero away, so its letterbox must not stay
  // up in the next room.
  EXPECT_FALSE(LetterboxManager::Instance()->IsShowingLetterbox());
  Do("right\n expect /hero/x 13\n expect /hero/health 10");
}

TEST_F(Mines, ARoomChangeAtAnyMomentOfAnExplosionLeavesNothingBehind) {
  Play({"##############################",  //
        "#.........1.H.OO.............#"},
       kLegend);
  for (int frames = 0; frames < 90; frames += 10) {
    SCOPED_TRACE(frames);
    player.Make("right");
    // Waits for the explosion to begin, for at most 60 frames, so `frames` counts from there.
    for (int i = 0; i < 60 && !Grid().OnMineExplosion(); ++i) session.Step();
    session.Step(frames);
    // Read before leaving, because room 0's mines no longer exist in room 1. True means that the
    // hero left before the mine went off, and then mine and health must both be whole on his
    // return.
    const bool escaped = Grid().LandMines()[0]->IsActive();
    Hero()->ActionDoor();  // As an automatic door does, once it has swung open.
    Do("settle\n expect /room 1");
    EXPECT_FALSE(Grid().OnMineExplosion());
    EXPECT_EQ(FireTilesOut(), 0);
    EXPECT_THAT(Engine::World::FindAll<LandMineBehaviour>(Engine::Include::Inactive),
                testing::IsEmpty());
    Do("left\n expect /room 0");
    EXPECT_EQ(Grid().LandMines()[0]->IsActive(), escaped);
    EXPECT_EQ(Hero()->HealthPoints(), escaped ? 10 : 6);
    Level().RestartAll();
    Do("settle");
  }
}

TEST_F(Mines, SpawnedHazardsWorkAndMinesGoBackToTheirPool) {
  Play({"###############",  //
        "#H............#",  //
        "#.............#"});
  // The sketch holds no hazards, so the test sets up the pools itself before it spawns anything
  // from them.
  for (const char* pool : {"elements/land_mine_pool", "elements/turret_pool"}) {
    Engine::Template::Find(pool).Instantiate(Grid().Self());
  }
  Grid().AddFireTilePool(20);
  LandMineBehaviour* mine = Grid().SpawnLandMine({5, 6}, 1);
  // A second mine for an occupied cell gives back the first, and its countdown stays 1: the single
  // move below sets it off.
  EXPECT_EQ(Grid().SpawnLandMine({5, 6}, 4), mine);
  Grid().SpawnTurret({13, 6}, 0);
  // The hero ends at (13, 7), in the column of the turret at (13, 6), and loses 2. The mine's row
  // and column both miss him.
  Do("right\n expect /hero/health 8\n expect /mines/0/active false");
  EXPECT_EQ(mine->Self()->Parent(), PoolDictionary::GetInstance(PoolMap::LAND_MINE)->Self());
  EXPECT_THAT(Grid().ObjectsAt({5, 6}), testing::IsEmpty());

  // A handle shows whether the object still exists after the restart. The turret must be gone from
  // the grid, but switched off rather than destroyed.
  const Engine::Handle<TurretBehaviour> turret = Grid().Turrets().front();
  Grid().SetOnBossFight(true);
  Level().RestartAll();
  Do("settle\n expect /turrets []");
  ASSERT_TRUE(turret);
  EXPECT_FALSE(turret->Self()->ActiveSelf());
}

TEST_F(Turrets, ShootTheirColumnAndTheirRowInEveryOtherTurn) {
  Play({"###############",  //
        "#H..#.........#",  //
        "#...#.........#",  //
        "#..t.w..Z.....#"},
       kLegend);
  // Shots alternate between column and row with a pause between them. The hero is hit at (3, 7) by
  // the column shot and at (1, 5) by the row shot. `left` into the wall is no turn, so the phase
  // stays 3. The last `down` meets a column shot, which misses him in the row. The enemy at 8
  // keeps its health behind the low wall at 5.
  Do(R"(right
        expect /hero/health 8
        left
        expect /hero/health 8
        down
        expect /hero/health 6
        expect /enemies/0/health 2
        left
        expect /turrets/0/phase 3
        up down
        expect /hero/health 6
        expect /turrets/0/phase 1)");
  // The low wall ends the picture where it ends the harm.
  EXPECT_NEAR(Grid().ObjectsAt({3, 5}).front()->instance->Find("Right")->LocalScale().y, 0.84,
              0.01);
}

TEST_F(Turrets, HurtEnemiesByHalfAndDoNotLoseTheShotOfATurnCutShort) {
  Play({"###############",  //
        "#H....#########",  //
        "#######.T..Z..#"},
       kLegend);
  Do("press RightArrow");
  session.Step(8);
  Do("release RightArrow");
  // Ends the turn after 8 frames, before the shot has landed: the enemy still has 2 health. `up`
  // only meets a wall, yet the pending shot now comes and takes 1, half of what the hero would
  // lose.
  TurnManager::Instance()->EndTurn();
  Do(R"(settle
        expect /enemies/0/health 2
        up
        expect /enemies/0/health 1
        expect /turrets/0/phase 3)");
}

}  // namespace
}  // namespace Drov
