/*
 * Checks that key hints show the glyphs of the device used last, and that unplugging a controller
 * pauses the game. Raw events go through Send, and the sprite on the pause button shows which
 * device the game has settled on.
 */
#include "core/scenes/shortcuts.h"
#include "engine/input/input.h"
#include "presentation/screens/director/director_map.h"
#include "support/game/interface_test.h"

namespace Drov {
namespace {

using Engine::DeviceStyle;

class GlyphsTest : public Testing::InterfaceTest {
 protected:
  void SetUp() override { PlayCorridor(); }

  void Send(const Engine::RawEvent& event) {
    Engine::Input::Inject(event);
    // The steps let the game take in the event before a hint is read.
    session.Step(2);
  }
  void PressOn(int pad) {
    for (const bool down : {true, false}) {
      Send(Engine::PadButtonEvent{pad, Engine::PadControl::LeftBumper, down});
    }
  }
  static bool PauseHintIs(std::string_view sprite) {
    return HasSprite(At("#PauseButton/KeyHint/Button"), sprite);
  }
};

TEST_F(GlyphsTest, FollowTheDeviceInUse) {
  EXPECT_TRUE(PauseHintIs("glyphs/pc_start"));
  Send(Engine::PadAttachEvent{0, DeviceStyle::PlayStation4});
  EXPECT_TRUE(PauseHintIs("glyphs/playstation_start"));
  PressOn(0);
  Send(Engine::PadAttachEvent{1, DeviceStyle::XboxOne});
  EXPECT_TRUE(PauseHintIs("glyphs/xbox_start"));
  // Both pads remain attached, so a press on the older one must bring its glyphs back.
  PressOn(0);
  EXPECT_TRUE(PauseHintIs("glyphs/playstation_start"));
  Do("up");
  EXPECT_TRUE(PauseHintIs("glyphs/pc_start"));

  Do("finger down 0.5 0.5\nfinger up 0.5 0.5\nsettle");
  EXPECT_FALSE(Shows("#PauseButton/KeyHint/Button"));
}

TEST_F(GlyphsTest, LosingAControllerPausesEvenDuringAFlash) {
  Send(Engine::PadAttachEvent{0, DeviceStyle::XboxOne});
  ShowFlash(DirectorMap::Params::DAMAGE);
  Send(Engine::PadDetachEvent{0});
  // Pause must win over the flash, and after Resume the hero must be free to move.
  Do("wait 1\nexpect /overlay \"Pause\"\nchoose Resume\nright\nexpect /hero/x 13");
  EXPECT_TRUE(PauseHintIs("glyphs/pc_start"));
}

}  // namespace
}  // namespace Drov
