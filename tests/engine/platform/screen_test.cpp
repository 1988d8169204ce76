/*
 * Checks how a picture is scaled into a window of another shape, and that a resolution chosen in
 * full screen is the size really drawn.
 */
#include "engine/platform/screen.h"

#include <cstdlib>

#include "engine/platform/main_loop.h"
#include "engine/render/frame.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

TEST(Screen, FitsAPictureIntoTheWindowKeepingItsShape) {
  struct Case {
    Vec2 picture;
    Vec2 window;
    Rect shown;
  };
  // The smaller of the two scales wins and the rest becomes equal bars: 960 by 540 in 1600 by 720
  // grows by 4/3 to 1280 by 720, leaving 160 on either side.
  const Case cases[] = {
      {{960, 540}, {1920, 1080}, {{0, 0}, {1920, 1080}}},
      {{960, 540}, {1600, 720}, {{160, 0}, {1440, 720}}},
      {{1280, 720}, {1280, 1024}, {{0, 152}, {1280, 872}}},
      {{1920, 1080}, {1280, 720}, {{0, 0}, {1280, 720}}},
  };
  for (const auto& [picture, window, shown] : cases) {
    EXPECT_EQ(Screen::FitPicture(picture, window), shown)
        << picture.x << " by " << picture.y << " in " << window.x << " by " << window.y;
  }
}

/// A window that SDL only pretends to show, but that the engine treats as shown.
class ScreenInWindowTest : public Testing::EngineTest {
 protected:
  ScreenInWindowTest() {
    // SDL reads this when its video starts, so it must be set before the window opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Screen::SetFullScreen(true);
    OpenWindow("Drov");
  }
};

TEST_F(ScreenInWindowTest, DrawsAResolutionChosenInFullScreenAtItsOwnSize) {
  const auto drawn = [] { return std::pair(Screen::Width(), Screen::Height()); };
  const auto desktop = drawn();
  ASSERT_GT(desktop.first, 640);

  Screen::SetResolution(640, 360, true);
  EXPECT_EQ(drawn(), std::pair(640, 360));
  Frame::Show();
  EXPECT_EQ(drawn(), std::pair(640, 360)) << "showing the frame keeps the size";

  Screen::SetResolution(desktop.first, desktop.second, true);
  EXPECT_EQ(drawn(), desktop);
}

}  // namespace
}  // namespace Engine
