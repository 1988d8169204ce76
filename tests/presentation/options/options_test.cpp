/*
 * Drives the settings page with each device of the suite and checks that a changed row takes
 * effect at once, in the engine or the running level as well as in the row's text. SetUp opens the
 * page from the pause menu, and Step() moves a row by one place whatever the device.
 */
#include "engine/platform/screen.h"
#include "engine/render/effects/particle_system.h"
#include "engine/storage/settings.h"
#include "engine/ui/controls/event_system.h"
#include "presentation/options/particle_quality_controller.h"
#include "support/game/interface_test.h"

namespace Drov {
namespace {

class OptionsTest : public Testing::EveryDeviceTest {
 protected:
  void SetUp() override {
    PlayCorridor();
    Do("start\nchoose Settings\nwait 0.3");
  }

  /// A finger presses the row's arrow; the other devices go to the row and push that way.
  void Step(const std::string& row, const std::string& way) {
    if (GetParam() != Engine::DeviceKind::Touch) {
      Do("choose " + row + "\n" + way);
      return;
    }
    const Engine::Object& arrow = At("#" + row + (way == "left" ? "/Less" : "/More"));
    // Finger commands take fractions of the screen, while the bounds are in pixels with y the
    // other way up, hence the flip below: y 180 of 720 becomes 1 - 0.25 = 0.75.
    const Engine::Vec2 pixel = Engine::EventSystem::ScreenBounds(arrow).Center();
    const std::string place = std::to_string(pixel.x / Engine::Screen::Size().x) + " " +
                              std::to_string(1 - pixel.y / Engine::Screen::Size().y);
    Do("finger down " + place + "\nfinger up " + place + "\nsettle");
  }
};
INSTANTIATE_TEST_SUITE_P(, OptionsTest, Testing::kEveryDevice, Testing::DeviceName);

TEST_P(OptionsTest, RowsActOnTheRunningGameAndStopAtTheirEnds) {
  Engine::Object* effect = Engine::Object::Create("Effect");
  auto* particles = effect->Add<Engine::ParticleSystem>();
  particles->rateOverTime = 10;
  effect->Add<ParticleQualityController>();

  Step("Quality", "right");
  EXPECT_EQ(TextAt("#Quality"), "High");
  EXPECT_FLOAT_EQ(particles->rateOverTime, 7);
  Step("Quality", "left");
  EXPECT_EQ(Engine::Screen::QualityLevel(), 1);
  // The rate is worked out from the original 10 each time, 7 at High and 4 one level down. Scaling
  // the current 7 would have given 2.8.
  EXPECT_FLOAT_EQ(particles->rateOverTime, 4);

  Step("VSync", "left");
  // A push beyond the end must leave the row at Off.
  Step("VSync", "left");
  EXPECT_EQ(Engine::Screen::VSyncCount(), 0);
  EXPECT_EQ(TextAt("#VSync"), "Off");

  Step("Resolution", "right");
  EXPECT_GT(Engine::Screen::Width(), 1280);
  EXPECT_EQ(TextAt("#Resolution"), std::to_string(Engine::Screen::Width()) + " x " +
                                       std::to_string(Engine::Screen::Height()));
}

TEST_P(OptionsTest, ALanguageShowsAtOnceAndIsStored) {
  EXPECT_FALSE(Shows("#Language/Less"));
  Step("Language", "right");
  EXPECT_TRUE(Shows("#Language/Less"));
  EXPECT_EQ(TextAt("#MusicRow/Label"), "Música");
  EXPECT_THAT(TextAt("#Quality"), testing::StartsWith("Alt"));
  EXPECT_EQ(Engine::Settings::GetString("GameLanguage"), "PORTUGUESE");
}

}  // namespace
}  // namespace Drov
