/*
 * Checks how overlays, fades and the opening banner follow one another in a one-row level, above
 * all that a screen cut short does not hide its successor and a fade does not lose its callback.
 */
#include "presentation/screens/director/director.h"

#include "engine/scene/world.h"
#include "presentation/screens/transitions/fading_screen.h"
#include "presentation/screens/transitions/go_screen.h"
#include "support/game/game_test.h"

namespace Drov {
namespace {

class ScreenDirector : public Testing::GameTest {
 protected:
  ScreenDirector() { Play({"###############", "#H............#"}); }
};

TEST_F(ScreenDirector, NewOverlayCompletesAFlashWhichThenHidesNothingElse) {
  Director::ShowOverlay(DirectorMap::FLASH_SCREEN, DirectorMap::Params::DAMAGE);
  // Taken now, because Overlay() gives the new screen after the next ShowOverlay.
  const Engine::Object* flash = Director::Overlay()->Self();
  session.Step(2);
  Director::ShowOverlay(DirectorMap::DEFEAT);
  EXPECT_FALSE(flash->ActiveSelf());
  // The wait leaves time for the flash's own ending to come; Defeat must still be the overlay
  // after it.
  Do("wait 2\nexpect /overlay \"Defeat\"");
}

TEST_F(ScreenDirector, UnknownScreenIsLoggedAndLeavesTheSlotEmpty) {
  Director::ShowOverlay("Nothing");
  EXPECT_EQ(Director::Overlay(), nullptr);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"Nothing\"")));
}

TEST_F(ScreenDirector, FadeToBlackEndsThoughAFadeToClearIsAskedMeanwhile) {
  bool black = false;
  FadingScreen::Instance()->FadeIn(true, 1, [&black] { black = true; });
  // The fade to clear must not cancel the first fade, whose callback is due after 1 second and is
  // checked at 1.1.
  FadingScreen::Instance()->FadeOut(true, 1);
  Do("wait 1.1");
  EXPECT_TRUE(black);
}

TEST_F(ScreenDirector, TheGoBannerHasLeftWhenItHandsOverTheLevel) {
  // A pause at the first moment allowed would freeze whatever were left of it.
  Engine::Object* go = Engine::World::Find<GoScreen>()->Self();
  Do("expect /overlay null\nstart\nexpect /overlay \"Pause\"");
  EXPECT_EQ(go->Find("Banner/Band")->LocalScale().y, 0);
  EXPECT_GE(go->Find("Banner/Word")->LocalPosition().x, 1500);
}

}  // namespace
}  // namespace Drov
