/*
 * Pits the hero against foes drawn as letters on a small map, grants him one skill or more and
 * compares health and positions after scripted moves. Foe(n) follows the reading order of the
 * letters, so changing a map can renumber the foes that the expectations name. The last test
 * leaves the fight aside and counts the pooled tiles that a cross-shaped attack puts out.
 */
#include "core/pools/pool_dictionary.h"
#include "support/game/combat_test.h"
#include "turn/cross/four_way_attack_utils.h"
#include "turn/skills/skills_manager.h"

namespace Drov {
namespace {

using Skills = Testing::CombatTest;

TEST_F(Skills, TheShurikenHitsAlongTheCrossOnceBetweenCheckpoints) {
  Fight({"H.d#d", "cd", ".", "T"});
  // The skill is not granted yet, so this cast must leave the foe's health alone.
  Do("skill1");
  EXPECT_EQ(Foe(0).HealthPoints(), 2);
  Grant(SkillMap::SHURIKEN);
  Do("skill1\nwait 0.5\nskill1\nwait 0.5");
  EXPECT_EQ(Foe(0).HealthPoints(), 0);
  EXPECT_EQ(Foe(1).HealthPoints(), 2) << "behind a wall";
  EXPECT_EQ(Foe(2).HealthPoints(), 2) << "off the cross";
  EXPECT_EQ(Foe(3).HealthPoints(), 4);
  // The way down crosses the checkpoint c, which makes the skill ready again.
  Do("down\nskill1\nwait 0.5");
  EXPECT_EQ(Foe(3).HealthPoints(), 1) << "a punch and a second shuriken";
}

TEST_F(Skills, TheGlobalStunCostsEveryoneATurn) {
  Fight({"H#", "......T"});
  Grant(SkillMap::GLOBAL_STUN);
  // The foe stays at 7 through the move down and takes its first step, to 6, on the move up.
  Do("skill2\ndown");
  EXPECT_EQ(Foe().HealthPoints(), 5);
  EXPECT_EQ(Foe().CurrentPosition().x, 7);
  Do("up");
  EXPECT_EQ(Foe().CurrentPosition().x, 6);
}

TEST_F(Skills, HealingAndRegenerationStopAtFullHealth) {
  Fight({"H.d.d..", "######d", "######d", "######."});
  Grant(SkillMap::HEALING);
  Grant(SkillMap::REGEN);
  Hero()->SetLives(3);
  Do("right\nexpect /hero/health 5\nskill3\nexpect /hero/health 10");
}

TEST_F(Skills, TheShieldTakesOneHitAndReturnsAtACheckpoint) {
  Fight({"H#", "..W", "#"});
  Grant(SkillMap::SHIELD);
  Do("down\nexpect /hero/health 10\nexpect /hero/shield false");
  SkillsManager::Instance()->ResetCooldown();
  Do("expect /hero/shield true");
}

class ReturnedDamage : public Testing::CombatTest, public testing::WithParamInterface<char> {};

TEST_P(ReturnedDamage, HurtsTheAttackerAndStunsItThroughTheNextTurn) {
  Fight({"H#", std::string("..") + GetParam()});
  Grant(SkillMap::RETURN_DMG);
  // The foe starts at x 3, comes to 2 and takes one point from the hero. The move up is the turn
  // it loses, so it must still stand at 2.
  Do("down\nup");
  EXPECT_EQ(Foe().HealthPoints(), 1);
  EXPECT_EQ(Foe().CurrentPosition(), GridPosition(2, 6));
  EXPECT_EQ(Hero()->HealthPoints(), 9);
}

INSTANTIATE_TEST_SUITE_P(, ReturnedDamage, testing::Values('Z', 'G'));

// A blob that lies dead is still in play; the hero's next hurt must not mark it for a hit that
// never lands.
TEST_F(Skills, ReturnedDamageSparesALastAttackerThatLiesDead) {
  Fight({"H#", "..B"});
  Grant(SkillMap::RETURN_DMG);
  // Confirms the premise first: the blob has no health left but still counts as active.
  Do("down\nup\nexpect /enemies/0 "
     "{\"kind\":\"BLOB\",\"x\":1,\"y\":6,\"health\":0,\"active\":true}");
  Hero()->ApplyDamage(1);  // A mine's, say.
  Do("settle\ndown");
  EXPECT_TRUE(Hero()->CanMove());
}

TEST_F(Skills, TheSuitIsPutOnInPlace) {
  Fight({"H..."});
  Grant(SkillMap::NINJA_SUIT);
  const Engine::Handle<PlayerController> before = Hero();
  SkillsManager::Instance()->CastSkill(SkillMap::NINJA_SUIT);
  // Casting swaps the hero for another object, so the hero has to be fetched again, and the new
  // one must accept moves from the same cell.
  EXPECT_NE(Hero(), before.Get());
  Do("settle\nright\nexpect /hero/x 4");
}

TEST_F(Skills, APickUpGrantsTheSkillOfItsType) {
  Play(Walled({"H.6."}), {{'6', {15, R"("type": "6")"}}});
  Do("right\nexpect /skills [\"RETURN_DMG\"]");
}

TEST_F(Skills, OverlappingCrossesEndAtTheEdgeAndReturnAllTheirTiles) {
  Fight({"H.............", "."});
  const GridPosition origin = Hero()->CurrentPosition();
  const ObstacleBounds bounds = ObstacleBounds::Around(origin, false);
  EXPECT_EQ(bounds.Right, GridPosition(15, 7));

  constexpr PoolMap kPool = PoolMap::SKILL_SHURIKEN_HORIZONTAL_TILE;
  const auto tilesOut = [] {
    return std::ranges::count_if(PoolDictionary::GetPoolList(kPool),
                                 [](const Engine::Object* tile) { return tile->ActiveSelf(); });
  };
  // From 1,7 the cross covers 13 cells to the right, 2 to 14, and one below, which makes 14. The
  // second cross lies on the same cells and must take 14 tiles of its own.
  for (const int expected : {14, 28}) {
    FourWayAttackUtils::CreateGFXTiles(origin, kPool, kPool, bounds, 1, 0.01f);
    Do("wait 0.3");
    EXPECT_EQ(tilesOut(), expected);
  }
  Do("wait 1");
  EXPECT_EQ(tilesOut(), 0);
}

}  // namespace
}  // namespace Drov
