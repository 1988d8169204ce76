/*
 * Checks who decides whether a cullable is enabled: the camera's view for one on its own, the
 * group for one that a group has gathered.
 */
#include "app/components/component_table.h"
#include "core/culling/zor_culling_group.h"
#include "support/engine_test.h"
#include "support/test_atlas.h"

namespace Zor::Culling {
namespace {

using CullingTest = Testing::EngineTest;

TEST_F(CullingTest, ACullableFollowsItsOwnVisibilityUnlessAGroupHasGatheredIt) {
  Drov::RegisterGameComponents();
  Testing::UseTestAtlas();
  Define(
      "torch",
      R"({"components": {"SpriteRenderer": {"sprite": "red"}, "ZorCullableMonobehaviour": {}}})");
  // The group's area of 2 takes in Member, which stands at the same place, but not Loner, 3 units
  // away.
  Engine::Object* scene = Spawn(R"({"children": [
      {"name": "Group", "components": {"ZorCullingGroup": {"ObjectsArea": 2}}},
      {"name": "Member", "extends": "torch"},
      {"name": "Loner", "extends": "torch", "position": [3, 0]},
      {"name": "Camera", "components": {"Camera": {}}}]})");
  const auto* member = scene->Find("Member")->Get<ZorCullableMonobehaviour>();
  const auto* loner = scene->Find("Loner")->Get<ZorCullableMonobehaviour>();
  Step();
  // Both torches are now out of view, yet only Loner is switched off.
  scene->Find("Camera")->SetPosition({100, 0});
  Step();
  EXPECT_TRUE(member->Enabled());
  EXPECT_FALSE(loner->Enabled());

  scene->Find("Group")->Get<ZorCullingGroup>()->ForceChangeState(false);
  // With the camera back, Loner returns by itself, while Member stays off as its group was told.
  scene->Find("Camera")->SetPosition({});
  Step();
  EXPECT_FALSE(member->Enabled());
  EXPECT_TRUE(loner->Enabled());
}

}  // namespace
}  // namespace Zor::Culling
