/*
 * Checks the helpers in UtilsFunctions with fixed values: grid directions, text and number
 * formatting, sorting orders and fades. The sorting and fade tests build sprites in a running
 * engine, because arrangers and fades do their work over stepped frames.
 */
#include "core/utils/utils_functions.h"

#include "core/utils/level_layer_arranger.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/sorting/multi_part_layer_arranger.h"
#include "support/engine_test.h"
#include "support/sorted_sprites.h"

namespace Drov {
namespace {

using Engine::Object;
using Testing::AddSprite;
using Testing::OrderOf;
using U = UtilsFunctions;

TEST(UtilsFunctions, GridRules) {
  // A cell counts as adjacent to itself, but a diagonal neighbour does not.
  EXPECT_TRUE(U::IsTileAdjacent({3, 4}, {3, 4}));
  EXPECT_FALSE(U::IsTileAdjacent({3, 4}, {4, 5}));
  // The range is inclusive: a distance of 3 passes and 4 fails.
  EXPECT_TRUE(U::IsAlignedInsideRange({3, 4}, {0, 4}, 3));
  EXPECT_FALSE(U::IsAlignedInsideRange({3, 4}, {3, 8}, 3));
  for (GridPosition direction : U::CircularPositions) {
    const GridPosition next = U::GetNextPositionClockwise(direction);
    // A clockwise quarter turn maps (x, y) to (y, -x), so (0, 1) becomes (1, 0). Turning back must
    // restore the start.
    EXPECT_EQ(next, GridPosition(direction.y, -direction.x));
    EXPECT_EQ(U::GetNextPositionCounterClockwise(next), direction);
  }
  // (2, 2) is no direction, and each function then falls back to a fixed one.
  EXPECT_EQ(U::GetNextPositionClockwise({2, 2}), GridPosition::up);
  EXPECT_EQ(U::GetNextPositionCounterClockwise({2, 2}), GridPosition::left);
  EXPECT_EQ(U::GetLeft({1, 1}, 180, 2), (Engine::Vec2{3, 1}));
}

TEST(UtilsFunctions, NumbersAndText) {
  // Fractions are cut off, not rounded: 3725.9 is 3600 + 120 + 5 seconds. Hours may outgrow two
  // digits.
  EXPECT_EQ(U::FormatTime(3725.9f), "01h 02m 05s");
  EXPECT_EQ(U::FormatTime(59.99f), "00h 00m 59s");
  EXPECT_EQ(U::FormatTime(360'000), "100h 00m 00s");
  EXPECT_EQ(U::FillString("7", "0", 2), "07");
  // An empty filler could never reach the wanted length, so the text must come back as it is.
  EXPECT_EQ(U::FillString("7", "", 2), "7");
  // The prefix is the first argument and the text the second.
  EXPECT_TRUE(U::StringStartsWith("1", "101"));
  EXPECT_FALSE(U::StringStartsWith("201", "1"));
  EXPECT_FALSE(U::IsNumberOdd(-3));
  // The result is strictly greater, so 4 gives 8. Past 0x80000000 no power fits into 32 bits, and
  // 1 is expected.
  EXPECT_EQ(U::NextPower2(4), 8u);
  EXPECT_EQ(U::NextPower2(0x8000'0000), 1u);
}

using RowSortingTest = Testing::EngineTest;

TEST_F(RowSortingTest, TheArrangerSortsChildrenByRowAndPartsByTheirAncestor) {
  Object* level = Object::Create("Level");
  Object* first = AddSprite(level, {3, 0});
  Object* tree = AddSprite(level, {5.7f, 2});
  tree->SetTag("AbovePlayer");
  Object* crown = AddSprite(tree, {0, 9});
  Object* nest = AddSprite(crown, {0, 1});
  Object* figure = AddSprite(level, {0, 1});
  figure->Add<MultiPartLayerArranger>();
  level->Add<LevelLayerArranger>();
  Step();
  EXPECT_EQ(OrderOf(first), -3);
  // The crown and the nest have heights of their own, yet take the tree's order plus 1 and plus 2,
  // which keeps the parts together.
  EXPECT_EQ(OrderOf(tree), -1495);
  EXPECT_EQ(OrderOf(crown), -1494);
  EXPECT_EQ(OrderOf(nest), -1493);
  EXPECT_EQ(OrderOf(figure), -950);

  // A child added after the first arrangement must be sorted too.
  Object* late = AddSprite(level, {1, -2.5f});
  Step();
  EXPECT_EQ(OrderOf(late), -1999);
}

TEST_F(RowSortingTest, AFixedOrderGoesToForegroundDescendantsOrElseToTheObjectItself) {
  Object* mine = AddSprite(nullptr);
  Object* glow = AddSprite(mine);
  Object* spark = AddSprite(glow);
  // In the background layer the glow is passed over, but its child is still reached. The spark
  // gets -3993: row 3.5 rounds to 4, times -1000, plus 7.
  glow->Get<Engine::Renderer>()->SetLayer(Engine::SortingLayer::Background);
  U::FixedChangeOrder(3.5f, mine, 7);
  EXPECT_THAT((std::array{OrderOf(mine), OrderOf(glow), OrderOf(spark)}),
              testing::ElementsAre(0, 0, -3993));
  // The spark has no descendants, so the order goes to the spark itself.
  U::FixedChangeOrder(1, spark, 0);
  EXPECT_EQ(OrderOf(spark), -1000);
}

using FadeTest = Testing::EngineTest;

TEST_F(FadeTest, CountsFramesAndIsReplacedByItsOwnCallerOnly) {
  auto* sprite = AddSprite(nullptr)->Get<Engine::SpriteRenderer>();
  auto* doomed = AddSprite(nullptr)->Get<Engine::SpriteRenderer>();
  U::FadeSprites(std::array{sprite, doomed}, -0.1f, 12);
  // Nine steps of -0.1 leave an alpha of about 0.1, so the fade is still running when the other
  // sprite is destroyed.
  Step(9);
  doomed->Self()->DestroyNow();
  // A null sprite must be accepted, and this call must not stop the fade above, which still has to
  // reach 0.
  U::FadeSprite(nullptr, 1, 1);
  EXPECT_GT(sprite->Alpha(), 0);
  Step(5);
  EXPECT_NEAR(sprite->Alpha(), 0, 1e-5);

  U::FadeSprite(sprite, 0.1f, 12);
  Step(5);
  // After five steps alpha is 0.5. If both fades ran they would cancel out and leave it there; 0.3
  // shows that the second replaced the first.
  U::FadeSprite(sprite, -0.1f, 12);
  Step(2);
  EXPECT_NEAR(sprite->Alpha(), 0.3f, 1e-5);
}

}  // namespace
}  // namespace Drov
