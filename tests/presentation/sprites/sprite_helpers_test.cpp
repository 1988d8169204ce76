/*
 * Covers four small sprite components: one that repeats a stretched sprite, one that draws a
 * shadow, one that collects renderers and one that switches between two sprites. Each test builds
 * a few objects, from JSON or with AddSprite, and reads the result from their renderers or
 * transforms.
 */
#include "app/components/component_table.h"
#include "engine/ui/graphics/image.h"
#include "presentation/sprites/change_sprite_script.h"
#include "presentation/sprites/repeat_sprite_boundary.h"
#include "presentation/sprites/sprites_storage.h"
#include "support/engine_test.h"
#include "support/sorted_sprites.h"
#include "support/test_atlas.h"

namespace Drov {
namespace {

using Engine::Object;
using Engine::SpriteRenderer;
using Testing::AddSprite;
using SpriteHelpersTest = Testing::EngineTest;

TEST_F(SpriteHelpersTest, AStretchedSpriteBecomesAColumnOfUnstretchedCopies) {
  Testing::UseTestAtlas();
  Object* rope = Spawn(
      R"({"position": [2, 5], "scale": [1, 2.5], "components": {"SpriteRenderer": {"sprite": "red"}}})");
  rope->Add<RepeatSpriteBoundary>();
  // The stretched original is hidden, or it would be drawn beneath its copies.
  EXPECT_FALSE(rope->Get<SpriteRenderer>()->Enabled());
  // A height of 2.5 gives two copies.
  ASSERT_EQ(rope->ChildCount(), 2);
  const Engine::Rect lower = *rope->Child(0)->Get<SpriteRenderer>()->Bounds();
  // The copy is one unit high in the world, from 3.5 to 4.5, although its parent is scaled by 2.5.
  EXPECT_NEAR(lower.min.y, 3.5f, 1e-4);
  EXPECT_NEAR(lower.max.y, 4.5f, 1e-4);
}

TEST_F(SpriteHelpersTest, AShadowShrinksAndFadesUnderWhatHovers) {
  RegisterGameComponents();
  Object* shadow = Spawn(R"({"children": [{"name": "Gem", "position": [2, 0.5]},
      {"components": {"SpriteRenderer": {}, "ShadowHover": {"source": "../Gem", "colorStart": "#ffffff00"}}}]})")
                       ->Child(1);
  Step();
  // The gem hovers half a unit up, which halves the shadow. The shadow takes the gem's x of 2 but
  // keeps its own y of 0, and its alpha falls to a quarter.
  EXPECT_EQ(shadow->LocalScale(), (Engine::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(shadow->Position(), (Engine::Vec2{2, 0}));
  EXPECT_FLOAT_EQ(shadow->Get<SpriteRenderer>()->Alpha(), 0.25f);
}

TEST_F(SpriteHelpersTest, TheStorageTakesWhatIsBelowTheFirstChildAndThenItsOwnSprite) {
  Object* root = AddSprite(nullptr);
  Object* part = AddSprite(AddSprite(root));
  // A second branch, of which nothing may be collected.
  AddSprite(AddSprite(root));
  const auto& sprites = root->Add<SpritesStorage>()->GetSprites();
  // Of five sprites two remain: the one below the first child, then the root's own. The first
  // child's own sprite is left out too.
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0]->Self(), part);
  EXPECT_EQ(sprites[1]->Self(), root);
}

TEST_F(SpriteHelpersTest, ATwoStateSpriteShowsOnASpriteRendererOrElseOnAnImage) {
  RegisterGameComponents();
  Testing::UseTestAtlas();
  Define("heart", R"({"components": {"Image": {}, "ChangeSpriteScript":
      {"primaryState": {"Sprite": "red"}, "secondState": {"Sprite": "glass"}}}})");
  Object* icon = Spawn(R"({"extends": "heart"})");
  Object* both = Spawn(R"({"extends": "heart", "components": {"SpriteRenderer": {}}})");
  for (Object* object : {icon, both}) {
    object->Get<ChangeSpriteScript>()->Setup();
    // True selects the primary state, so `icon` shows "red" and `both` shows "glass".
    object->Get<ChangeSpriteScript>()->SetState(object == icon);
  }
  EXPECT_EQ(icon->Get<Engine::Image>()->GetSprite().Name(), "red");
  EXPECT_EQ(both->Get<SpriteRenderer>()->GetSprite().Name(), "glass");
  // With both components present the SpriteRenderer wins and the Image is left untouched.
  EXPECT_FALSE(both->Get<Engine::Image>()->GetSprite());
}

}  // namespace
}  // namespace Drov
