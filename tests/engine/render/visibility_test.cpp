/*
 * Checks what one camera sees: the size of its view, the notices sent to components, and the
 * spheres a culling group reports. With size 4.5 in a 16:9 window the view is 16 by 9, so around
 * the origin its edges lie at 8 and 4.5. The tests move the camera or resize the window, then step
 * and compare.
 */
#include "engine/platform/screen.h"
#include "engine/render/culling_group.h"
#include "support/engine_test.h"
#include "support/test_atlas.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct Watcher : Component {
  void OnBecameVisible() override { notices.push_back(true); }
  void OnBecameInvisible() override { notices.push_back(false); }
  std::vector<bool> notices;
};

class VisibilityTest : public Testing::EngineTest {
 protected:
  Camera* camera = Spawn(R"({"components": {"Camera": {"size": 4.5}}})")->Get<Camera>();
};

TEST_F(VisibilityTest, ANarrowWindowShowsMoreHeightRatherThanLessWidth) {
  EXPECT_NEAR(camera->View().Size().x, 16, 1e-4);
  Screen::SetResolution(600, 600, false);
  // Keeping the height of 9 would leave a square window only 9 wide; the view grows to 13.5 both
  // ways instead.
  EXPECT_EQ(camera->View().Size(), (Vec2{13.5f, 13.5f}));
  EXPECT_NEAR(Distance(camera->ScreenToWorldPoint(camera->WorldToScreenPoint({3, -2})), {3, -2}), 0,
              1e-4);
  // The resolution is set through a static call and not held by the fixture, so the wide window is
  // put back.
  Screen::SetResolution(1280, 720, false);
}

TEST_F(VisibilityTest, EvenADisabledComponentHearsEachChangeOnce) {
  Testing::UseTestAtlas();
  Object* object =
      Spawn(R"({"position": [8.6, 0], "components": {"SpriteRenderer": {"sprite": "red"}}})");
  auto* watcher = object->Add<Watcher>();
  watcher->SetEnabled(false);
  // The right edge of the view goes to 8, 8.2, 9 and 8 with the sprite centred at 8.6. Starting
  // out of view sends no notice, nor does staying in view.
  for (float x : {0.0f, 0.2f, 1.0f, 0.0f}) {
    camera->Self()->SetPosition({x, 0});
    Step(2);
  }
  EXPECT_THAT(watcher->notices, ElementsAre(true, false));
}

TEST_F(VisibilityTest, ACullingGroupReportsSpheresThatTouchTheView) {
  auto* group = camera->Self()->Add<CullingGroup>();
  group->SetTargetCamera(camera);
  // The first sphere is 1 past the corner on both axes, so 1.41 away and out of reach of its 1.2
  // radius. Moving the camera by 1 leaves it 1 above the top edge, which touches, while the second
  // ends up 2 from the left edge.
  group->SetBoundingSpheres({{{9, 5.5f}, 1.2f}, {{-9, 0}, 1.2f}});
  std::vector<std::pair<int, bool>> changes;
  group->OnStateChanged.Subscribe(
      camera, [&](CullingGroupEvent event) { changes.emplace_back(event.index, event.isVisible); });
  Step(2);
  camera->Self()->SetPosition({1, 0});
  Step(2);
  EXPECT_THAT(changes, ElementsAre(std::pair(1, true), std::pair(0, true), std::pair(1, false)));
}

}  // namespace
}  // namespace Engine
