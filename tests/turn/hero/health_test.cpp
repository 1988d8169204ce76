#include <fmt/format.h>

#include "core/scenes/shortcuts.h"
#include "core/settings/game_prefs.h"
#include "engine/input/input.h"
#include "map/missions/missions_manager.h"
#include "presentation/screens/director/director.h"
#include "support/game/game_test.h"
#include "turn/hero/player_controller.h"

namespace {

using namespace Drov;

class HeroHealth : public Testing::GameTest {
 protected:
  void SetUp() override {
    Play({"###############",  //
          "#H..s.........#",  //
          "#############c#"});
  }
};

TEST_F(HeroHealth, WithoutTheSwordAnyHitKillsEvenThroughAShield) {
  Hero()->GainShield();
  Hero()->ApplyDamage(1);
  Do("settle\nexpect /hero/alive false\nexpect /overlay \"Defeat\"");
}

// The map or the pause, opened in the very frame in which the defeat screen is due, must not take
// the defeat screen with it when it closes: the hero would lie dead with nothing to press.
TEST_F(HeroHealth, TheDefeatScreenWaitsForAnOverlayOpenedAsItIsDue) {
  const auto showing = [](std::string_view name) {
    return Director::Overlay() && Director::Overlay()->Self()->Name() == name;
  };
  Hero()->ApplyDamage(1);
  int due = 0;
  for (; !showing("Defeat"); ++due) {
    ASSERT_LT(due, 10 * Engine::Time::kStepsPerSecond);
    session.Step();
  }
  Do("settle\nchoose RetryLevel\nexpect /hero/alive true");

  const struct {
    Engine::Key key;
    const char* overlay;
    const char* close;
  } kOverlays[] = {{Engine::Key::Tab, "Minimap", "select"},
                   {Engine::Key::Escape, "Pause", "start"}};
  for (const auto& [key, overlay, close] : kOverlays) {
    SCOPED_TRACE(overlay);
    Hero()->ApplyDamage(1);
    session.Step(due - 1);
    for (const bool down : {true, false}) {
      Engine::Input::Inject(Engine::KeyEvent{key, down});
      session.Step();
    }
    ASSERT_TRUE(showing(overlay) || showing("Defeat"));
    Do(fmt::format(
        "{}\nexpect /overlay \"Defeat\"\nsettle\nchoose RetryLevel\nexpect /hero/alive true",
        close));
  }
}

TEST_F(HeroHealth, AShieldTakesOneHitOfAnyStrengthAndACheckpointHeals) {
  Do("right");
  Hero()->GainShield();
  Hero()->ApplyDamage(20);
  Do("settle\nexpect /hero/health 10\nexpect /hero/shield false");
  EXPECT_FALSE(MissionsManager::Instance().PlayerDamaged);

  Hero()->ApplyDamage(3);
  Do("settle\nexpect /hero/health 7\ndown\nexpect /hero/health 10");
  EXPECT_TRUE(MissionsManager::Instance().PlayerDamaged);
}

TEST_F(HeroHealth, APauseAtAnyMomentOfAHitLeavesTheHeroFreeAfterIt) {
  Do("right\nwait 1");
  for (int frames = 14; frames < 22; ++frames) {
    Hero()->ApplyDamage(1);
    session.Step(frames);
    GamePrefs::Pause();
    session.Step(5);
    GamePrefs::Resume();
    Do("wait 1");
    ASSERT_TRUE(Hero()->CanMove()) << frames;
  }
}

// The map holds the pause as the pause menu does, and a blow in the frame that opens it must leave
// it in place: a flash in its stead would stand still over the room, with nothing to close it.
TEST_F(HeroHealth, AHitAsTheMapOpensLeavesTheMapToClose) {
  Do("right");
  player.Make("select");
  session.Step();
  Hero()->ApplyDamage(1);
  Do("settle\nexpect /overlay \"Minimap\"\nselect\nexpect /overlay null\nexpect /hero/health 9");
  EXPECT_TRUE(Hero()->CanMove());
}

// A hurt clip ends by freeing the hero; a hit that lands as the clip ends must play it again.
TEST_F(HeroHealth, ASecondHitAtAnyMomentOfTheFirstLeavesTheHeroFreeAfterIt) {
  Do("right");
  for (int frames = 0; frames < 24; ++frames) {
    SCOPED_TRACE(frames);
    Do("wait 0.5");
    Hero()->ApplyDamage(1);
    session.Step(frames);
    Hero()->ApplyDamage(1);
    Do("settle\nexpect /hero/health 8");
    Hero()->AddLife(2);
  }
}

}  // namespace
