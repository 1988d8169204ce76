#include "core/scenes/shortcuts.h"
#include "core/settings/game_prefs.h"
#include "map/missions/missions_manager.h"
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

}  // namespace
