#include "presentation/screens/director/director.h"

#include "presentation/screens/transitions/fading_screen.h"
#include "support/game/game_test.h"

namespace Drov {
namespace {

class ScreenDirector : public Testing::GameTest {
 protected:
  ScreenDirector() { Play({"###############", "#H............#"}); }
};

TEST_F(ScreenDirector, NewOverlayCompletesAFlashWhichThenHidesNothingElse) {
  Director::ShowOverlay(DirectorMap::FLASH_SCREEN, DirectorMap::Params::DAMAGE);
  const Engine::Object* flash = Director::Overlay()->Self();
  session.Step(2);
  Director::ShowOverlay(DirectorMap::DEFEAT);
  EXPECT_FALSE(flash->ActiveSelf());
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
  FadingScreen::Instance()->FadeOut(true, 1);
  Do("wait 1.1");
  EXPECT_TRUE(black);
}

}  // namespace
}  // namespace Drov
