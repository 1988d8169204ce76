/*
 * Plays a one-room level and checks the camera's position after shakes and its zoom under the
 * letterbox, stepping frames between the calls.
 */
#include "engine/render/camera.h"

#include "map/camera/camera_controller.h"
#include "map/camera/letterbox_manager.h"
#include "support/game/game_test.h"

namespace Drov {
namespace {

class LevelCamera : public Testing::GameTest {
 protected:
  LevelCamera() { Play({"###############", "#H............#"}); }

  float SizeAfterAMoment() {
    session.Step(10);
    return Engine::Camera::Main()->OrthographicSize();
  }
};

TEST_F(LevelCamera, ShakesUponShakesNeverDrift) {
  CameraController& controller = *CameraController::Instance();
  for (int i = 0; i < 5; ++i) {
    // The next shake starts after four frames, while the camera is still off its rest at (7, 4).
    // Taking that displaced position as the new rest would add up to a drift.
    controller.ShakeCamera(controller.EntityKillShake);
    session.Step(4);
    EXPECT_NE(Engine::Camera::Main()->Self()->Position(), (Engine::Vec2{7, 4}));
  }
  Do("wait 1");
  EXPECT_LT(Distance(Engine::Camera::Main()->Self()->Position(), {7, 4}), 1e-4f);
}

TEST_F(LevelCamera, ZoomLastsUntilItsLastHolderLetsGoAndATurnEndsAnUnheldOne) {
  LetterboxManager& letterbox = *LetterboxManager::Instance();
  const Engine::Tracked first, second;
  letterbox.ShowLetterboxWithPriority(&first);
  letterbox.ShowLetterboxWithPriority(&second);
  letterbox.HideLetterbox(&first);
  Do("right");
  EXPECT_EQ(SizeAfterAMoment(), 5.25f);
  letterbox.HideLetterbox(&second);
  EXPECT_EQ(SizeAfterAMoment(), 5.75f);

  // No holder is named here, so the next turn ends the zoom, whereas the one held by second
  // outlasted a turn above.
  letterbox.ShowLetterbox();
  Do("left");
  EXPECT_EQ(SizeAfterAMoment(), 5.75f);
}

}  // namespace
}  // namespace Drov
