/*
 * Slides the hero right along one row per case and checks how far he gets and what health each
 * enemy in the row has left.
 */
#include "support/game/combat_test.h"

namespace Drov {
namespace {

struct Slide {
  const char* name;
  /// The hero slides right along it.
  const char* row;
  bool sword;
  // Counted from the hero's start at x 1, so 5 means that he ends at x 6.
  int cells;
  // One entry for each enemy, from left to right.
  std::vector<int> healthLeft;
};

class SlideIntoEnemies : public Testing::CombatTest, public testing::WithParamInterface<Slide> {};

TEST_P(SlideIntoEnemies, EndsWhereTheRulesSay) {
  const Slide& slide = GetParam();
  Fight({slide.row, "#", slide.sword ? "#" : "s"});  // A sword in the map is not in the hand.
  Do("right");
  EXPECT_EQ(Hero()->CurrentPosition().x, 1 + slide.cells);
  for (int i = 0; i < std::ssize(slide.healthLeft); ++i) {
    EXPECT_EQ(Foe(i).HealthPoints(), slide.healthLeft[i]) << i;
  }
}

// A slash takes two health and a punch one: the T, which starts with six, gets both and keeps
// three.
const Slide kSlides[] = {
    {"BumpsWithoutTheSword", "H..d..", false, 2, {2}},
    {"CutsThrough", "H..d..", true, 5, {0}},
    {"PunchesOneWithItsBackToTheWall", "H..d", true, 2, {1}},
    {"StopsBeforeAChainAtTheWall", "H..dd", true, 2, {1, 2}},
    {"CutsThroughAChainWithRoomBehind", "H..dd.", true, 5, {0, 0}},
    {"CutsOneAndPunchesTheNext", "H.d..d", true, 4, {0, 1}},
    {"CutsAndThenPunchesASurvivor", "H..T.", true, 4, {3}},
    {"ReachesTheEdgeWithNothingBehind", "H..d..........", true, 13, {0}},
};

INSTANTIATE_TEST_SUITE_P(, SlideIntoEnemies, testing::ValuesIn(kSlides),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace Drov
