/*
 * Watches an enemy's health icons during a fight. They must be drawn behind the hero while he
 * stands over them, return to the top layer once he has moved off, and be invisible some time
 * after the enemy dies.
 */
#include "engine/render/sprite_renderer.h"
#include "presentation/sorting/multi_part_layer_arranger.h"
#include "presentation/sprites/change_sprite_script.h"
#include "support/game/combat_test.h"

namespace Drov {
namespace {

using HealthRow = Testing::CombatTest;
using Engine::SortingLayer;

// Children of the Health object without a ChangeSpriteScript are left out. The result may be
// empty, so the tests assert that it is not before they loop over it.
std::vector<const Engine::SpriteRenderer*> Icons(const EnemyBehaviour& enemy) {
  std::vector<const Engine::SpriteRenderer*> icons;
  for (const Engine::Object* icon : enemy.Self()->Find("Health")->Children()) {
    if (icon->Get<ChangeSpriteScript>()) icons.push_back(icon->Get<Engine::SpriteRenderer>());
  }
  return icons;
}

/// Whether the renderer is drawn before every part of the hero's body.
bool BehindTheHero(const Engine::Renderer& renderer) {
  for (const BODY_PART& part : Hero()->CheckLayerPlayer()->GetListBody()) {
    const auto mine = std::pair(renderer.Layer(), renderer.SortingOrder());
    // Pairs compare by layer first and by order only within one layer. A tie counts as not behind.
    if (mine >= std::pair(part.BodyPart->Layer(), part.BodyPart->SortingOrder())) return false;
  }
  return true;
}

TEST_F(HealthRow, GoesBehindTheHeroStandingOnItsCellAndComesBackOverTheRoomAfter) {
  Fight({"H.", ".............", "d."});
  Do("down\nexpect /hero/y 6");
  ASSERT_TRUE(Foe().IsActive());
  ASSERT_FALSE(Icons(Foe()).empty());
  for (const auto* icon : Icons(Foe())) EXPECT_TRUE(BehindTheHero(*icon));

  Do("right\nexpect /hero/x 13");
  for (const auto* icon : Icons(Foe())) EXPECT_EQ(icon->Layer(), SortingLayer::Top);
}

/// Slashed to death, or felled by a boss's fall while still wounded.
class AfterItsEnemyDies : public Testing::CombatTest, public testing::WithParamInterface<bool> {};

TEST_P(AfterItsEnemyDies, TheRowFadesAway) {
  Fight({"H.", ".............", "d."});
  Do("down");  // A punch.
  ASSERT_FALSE(Icons(Foe()).empty());
  // The first punch left the dummy one of its two health, so one more trip up and down finishes
  // it.
  if (GetParam()) {
    while (Foe().IsActive()) Do("up\ndown");
  } else {
    Foe().Kill();
  }
  Do("wait 3");
  ASSERT_FALSE(Foe().IsActive());
  for (const auto* icon : Icons(Foe())) {
    // Either way out counts: switched off, itself or through a parent, or faded to zero alpha.
    EXPECT_TRUE(!icon->Self()->ActiveInHierarchy() || icon->Alpha() <= 0);
  }
}

INSTANTIATE_TEST_SUITE_P(, AfterItsEnemyDies, testing::Bool(),
                         [](const auto& test) { return test.param ? "Slashed" : "FelledByAFall"; });

}  // namespace
}  // namespace Drov
