/*
 * Checks the sorting orders that three layer components write to a small tree of sprites.
 */
#include "presentation/sorting/multi_part_layer_arranger.h"
#include "presentation/sorting/order_layer_above.h"
#include "presentation/sorting/order_layer_changer.h"
#include "support/engine_test.h"
#include "support/sorted_sprites.h"

namespace Drov {
namespace {

using Engine::Object;
using Testing::AddSprite;
using testing::ElementsAre;
using Testing::OrderOf;
using SortingTest = Testing::EngineTest;

TEST_F(SortingTest, AFigureKeepsItsAuthoredOrderAndAVerifiedSortWaitsForANewRow) {
  Object* hero = AddSprite(nullptr, {0, 4});
  Object* sword = AddSprite(hero, {}, 3);
  sword->SetActive(false);
  auto* arranger = hero->Add<MultiPartLayerArranger>();
  EXPECT_EQ(OrderOf(sword), -3947);
  arranger->BringToFront();
  hero->SetLocalPosition({0, 3.5f});
  // The row for y = 3.5 is still 4, so the verified call keeps the order that BringToFront left,
  // 150 above the first -3947.
  arranger->ChangeLayerWithOffset(50, true);
  EXPECT_EQ(OrderOf(sword), -3797);
  hero->SetLocalPosition({0, 2.5f});
  // Now the row is 2, and the order is worked out afresh: -2000 + 50 + 3 = -1947, where 3 is the
  // sword's authored order.
  arranger->ChangeLayerWithOffset(50, true);
  EXPECT_EQ(OrderOf(sword), -1947);
}

TEST_F(SortingTest, TheRecursiveSettersStepBackByDepthOrByBranch) {
  Object* root = AddSprite(nullptr, {0, 3});
  // The third node hangs under a child that is not listed.
  const std::array nodes{root, AddSprite(root), AddSprite(AddSprite(root)), AddSprite(root)};
  const auto orders = [&] {
    std::vector<int> all;
    all.reserve(nodes.size());
    for (const Object* node : nodes) all.push_back(OrderOf(node));
    return all;
  };
  root->Add<OrderLayerAbove>();
  EXPECT_THAT(orders(), ElementsAre(-3000, -3001, -3002, -3001));
  root->Add<OrderLayerChanger>();
  Step();
  EXPECT_THAT(orders(), ElementsAre(3, 3, 2, 2));
}

}  // namespace
}  // namespace Drov
