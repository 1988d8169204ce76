/*
 * Pins down what sets each kind of enemy apart: its starting values, how it walks when its way is
 * taken, and how it answers blows. Each test draws a small room, plays one or more turns and
 * compares cells and health with exact numbers. The inside of a room starts at x 1 and its top row
 * is y 7, so the first letter of the second row stands at (1, 6). Enemies are numbered in reading
 * order, from the top row down.
 */
#include "map/missions/missions_manager.h"
#include "support/game/combat_test.h"

namespace Drov {
namespace {

using Kinds = Testing::CombatTest;

struct Kind {
  const char* name;
  char symbol;
  int health;
  int damage;
  // Cells walked in one turn when nothing is in the way.
  int speed;
  bool shield = false;
};

class EveryKind : public Testing::CombatTest, public testing::WithParamInterface<Kind> {};

// The hero ends at (1, 6). The first enemy, at (3, 6), needs one step to stand beside him and
// strikes once, so he loses exactly its damage. The second starts at x 12, too far off to strike,
// and shows the speed: a fast one ends at x 10.
TEST_P(EveryKind, WalksAndStrikesWithItsOwnValues) {
  const Kind& kind = GetParam();
  // One has a long way to go; the other is one step from reaching the hero.
  Fight({"H#", std::string("..") + kind.symbol, std::string("#..........") + kind.symbol});
  EXPECT_EQ(Foe().HealthPoints(), kind.health);
  EXPECT_EQ(Foe().HasShield(), kind.shield);
  Do("down");
  EXPECT_EQ(Hero()->HealthPoints(), 10 - kind.damage);
  EXPECT_EQ(Foe(1).CurrentPosition().x, 12 - kind.speed);
}

const Kind kKinds[] = {
    {"StillDummy", 'd', 2, 0, 0},  {"MovingDummy", 'e', 2, 0, 1}, {"Zombie", 'Z', 2, 1, 1},
    {"Armed", 'W', 3, 2, 1},       {"Tank", 'T', 6, 2, 1},        {"Fast", 'R', 2, 1, 2},
    {"Ghost", 'G', 2, 1, 1},       {"Blob", 'B', 2, 1, 1},        {"Guard", 'U', 3, 2, 1, true},
    {"Ninja", 'N', 3, 2, 2, true},
};

INSTANTIATE_TEST_SUITE_P(, EveryKind, testing::ValuesIn(kKinds),
                         [](const auto& test) { return test.param.name; });

// Two steps from (4, 6) would bring it to (2, 6), right beside the hero at (1, 6). It stops after
// the first and does not strike.
TEST_F(Kinds, AFastOneNeverClosesInWithItsSecondStep) {
  Fight({"H#", "...R"});
  Do("down");
  EXPECT_EQ(Foe().CurrentPosition(), GridPosition(3, 6));
  EXPECT_EQ(Hero()->HealthPoints(), 10);
}

struct GivingWay {
  const char* name;
  std::vector<std::string> inside;
  const char* move;
  GridPosition fast, zombie;

  // GoogleTest finds this by argument-dependent lookup and prints the room's name in messages
  // instead of the raw bytes of the struct.
  friend void PrintTo(const GivingWay& room, std::ostream* out) { *out << room.name; }
};

class AFastOneThatGivesWay : public Testing::CombatTest,
                             public testing::WithParamInterface<GivingWay> {};

/// The zombie takes the cell that the fast one had planned first, so the fast one keeps its own
/// or steps aside. It walks on along its path only where the path's next cell is beside it.
TEST_P(AFastOneThatGivesWay, StepsOnlyToACellBesideIt) {
  const GivingWay& room = GetParam();
  Fight(room.inside);
  Do(room.move);
  EXPECT_EQ(Foe(1).CurrentPosition(), room.zombie);
  EXPECT_EQ(Foe(0).CurrentPosition(), room.fast);
}

// In the first two rooms the fast one keeps its cell. In the last it stands at (5, 6) and the
// zombie takes (5, 5) below it, so it steps aside to (6, 6) and uses its second step to reach (6,
// 5).
const GivingWay kGivingWay[] = {
    {"OverTheOther",
     {"..............", "..............", ".........R....", "..........Z...", "..........#...",
      "..............", "........#..H.."},
     "left",
     {10, 5},
     {10, 4}},
    {"PastACorner",
     {"..............", "..............", ".#.#R.........", ".....Z........", "..............",
      "..............", ".H............"},
     "up",
     {5, 5},
     {5, 4}},
    {"AsideAndOnAlongItsPath",
     {"..............", "....R.........", "...Z..........", "...##.........", ".....H........",
      "..............", ".............."},
     "down",
     {6, 5},
     {5, 5}},
};

INSTANTIATE_TEST_SUITE_P(, AFastOneThatGivesWay, testing::ValuesIn(kGivingWay),
                         [](const auto& test) { return test.param.name; });

// The tank has a wall behind it, so it is punched from (3, 7), drops from six to five and misses
// its strike. One turn later it follows the hero into the cell that he left and takes two health.
TEST_F(Kinds, APunchStunsForOneTurn) {
  Fight({"H..T", "##.#"});
  Do("right");
  EXPECT_EQ(Foe().HealthPoints(), 5);
  EXPECT_EQ(Hero()->HealthPoints(), 10);
  Do("down");
  EXPECT_EQ(Foe().CurrentPosition(), GridPosition(3, 7));
  EXPECT_EQ(Hero()->HealthPoints(), 8);
}

// The tank is stunned during its own strike, after the hero's move. The stun must therefore last
// through the following turn, in which it stays at (2, 7), and be over when that turn ends.
TEST_F(Kinds, ReturnedDamageStunsThroughTheWholeNextTurn) {
  Fight({"..T", "H"});
  Grant(SkillMap::RETURN_DMG);
  Do("up");  // The tank steps up and strikes, and the blow comes back.
  EXPECT_EQ(Hero()->HealthPoints(), 8);
  EXPECT_EQ(Foe().HealthPoints(), 5);
  Do("down");
  EXPECT_EQ(Foe().CurrentPosition(), GridPosition(2, 7));
  EXPECT_EQ(Hero()->HealthPoints(), 8);
  EXPECT_FALSE(Foe().IsStunned());
}

// The first punch costs only the shield, so the guard is free to strike back in the same turn. The
// second one wounds and stuns it, and the hero stays at 8.
TEST_F(Kinds, AShieldTakesTheFirstBlowAndItsStun) {
  Fight({"H..U"});
  Do("right");
  EXPECT_FALSE(Foe().HasShield());
  EXPECT_EQ(Foe().HealthPoints(), 3);
  EXPECT_EQ(Hero()->HealthPoints(), 8);
  Do("right");
  EXPECT_EQ(Foe().HealthPoints(), 2);
  EXPECT_EQ(Hero()->HealthPoints(), 8);
}

// The first move brings the hero into row 5, where the shooter hits him from eight cells away. The
// second takes him out of that row, so it walks one cell and does not shoot.
TEST_F(Kinds, AShooterStepsIntoLineAndKeepsItsDistance) {
  Fight({"H#", ".........", "........S"});
  Do("down");
  EXPECT_EQ(Foe().CurrentPosition(), GridPosition(9, 5));
  EXPECT_EQ(Hero()->HealthPoints(), 9);
  Do("up");
  EXPECT_EQ(Foe().CurrentPosition(), GridPosition(8, 5));
  EXPECT_EQ(Hero()->HealthPoints(), 9);
}

// The hero slides through the first ghost without harming it. The second has a wall behind it, so
// he stops at x 6 and punches it.
TEST_F(Kinds, AGhostDodgesTheSwordButNotTheFist) {
  Fight({"H.G...G"});
  Do("right");
  EXPECT_EQ(Hero()->CurrentPosition().x, 6);
  EXPECT_EQ(Foe(0).HealthPoints(), 2);
  EXPECT_EQ(Foe(1).HealthPoints(), 1);
}

// Slashed on the first move, it is back on the fourth, solid and with full health. The kill has
// been counted once, and the return does not change that.
TEST_F(Kinds, ABlobReturnsAfterThreeTurns) {
  Fight({"H.B..", "####."});
  Do("right\ndown\nup");
  EXPECT_EQ(Foe().HealthPoints(), 0);
  Do("down");
  EXPECT_EQ(Foe().HealthPoints(), 2);
  EXPECT_TRUE(Foe().IsColliding());
  EXPECT_EQ(MissionsManager::Instance().EnemyKilled, 1);
}

// Two punches kill it, so it is due on the fifth move. That move puts the hero back on its cell,
// and it returns only on the sixth, once he has left.
TEST_F(Kinds, ABlobWaitsWhileTheHeroStandsInIt) {
  Fight({"H.B", "##."});
  Do("right\nright\nright\ndown\nup");
  EXPECT_EQ(Hero()->CurrentPosition(), Foe().CurrentPosition());
  EXPECT_EQ(Foe().HealthPoints(), 0);
  Do("down");
  EXPECT_EQ(Foe().HealthPoints(), 2);
}

}  // namespace
}  // namespace Drov
