#include "core/save/game_save.h"
#include "core/settings/game_prefs.h"
#include "engine/platform/application.h"
#include "engine/ui/controls/event_system.h"
#include "support/game/interface_test.h"
#include "turn/skills/skill_map.h"

namespace Drov {
namespace {

class PauseTest : public Testing::EveryDeviceTest {
 protected:
  void SetUp() override { PlayCorridor(); }
};
INSTANTIATE_TEST_SUITE_P(, PauseTest, Testing::kEveryDevice, Testing::DeviceName);

TEST_P(PauseTest, EveryPageIsEnteredAndLeft) {
  Do("start\nexpect /overlay \"Pause\"");
  EXPECT_FALSE(Shows("#Hearts"));
  for (const std::string page :
       {"Movelist", "Controls", "Settings", "Restart", "BackToMap", "Quit"}) {
    for (const char* wayOut : {"cancel", "choose Back"}) {
      Do("choose " + page);
      EXPECT_TRUE(Shows("#" + page + "Page")) << page;
      Do(wayOut);
      EXPECT_TRUE(Shows("#MainPage")) << page;
    }
  }
  Do("cancel\nexpect /overlay null\nstart\nchoose Resume\nright\nexpect /hero/x 13");
  EXPECT_TRUE(Shows("#Hearts"));
}

TEST_P(PauseTest, RestartAsksFirstAndForgetsTheCheckpoint) {
  Do(R"(right
        wait 1
        start
        choose Restart
        choose No
        expect /hero/x 13
        choose Restart
        choose Yes
        expect /hero/x 1
        right
        expect /hero/x 13)");
}

TEST_P(PauseTest, LeavesForTheMap) {
  Do("start\nchoose BackToMap");
  player.Choose("Yes");
  Do("wait 3\nexpect /scene \"00-Main\"");
  EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_P(PauseTest, Quits) {
  Do("start\nchoose Quit");
  EXPECT_FALSE(Engine::Application::IsQuitting());
  player.Choose("Yes");
  EXPECT_TRUE(Engine::Application::IsQuitting());
}

TEST_P(PauseTest, MoveListShowsOnlyWhatIsOwned) {
  GameSave::CurrentGame().Skills.AddUnique(static_cast<int>(SkillMap::SHIELD));
  Do("start\nchoose Movelist\nchoose Shield");
  EXPECT_TRUE(Shows("#ShieldCard"));
  EXPECT_FALSE(Shows("#PunchCard"));
  EXPECT_THAT(TextAt("#MovelistPage/Description"), testing::StartsWith("Blocks one hit"));
  EXPECT_EQ(TextAt("#MovelistPage/#Regen/Label"), "Locked");
  EXPECT_THAT(Engine::EventSystem::Pressable(), testing::SizeIs(6));  // Four moves, it, and Back.
}

using PauseKeysTest = Testing::InterfaceTest;

TEST_F(PauseKeysTest, SlidersStoreTheVolumesAndStartClosesAnyPage) {
  PlayCorridor();
  Do("start\nchoose Settings\nleft\nleft\ndown\nleft\nstart\nexpect /overlay null");
  EXPECT_FLOAT_EQ(GamePrefs::MusicVolume(), 0.8f);
  EXPECT_FLOAT_EQ(GamePrefs::SFXVolume(), 0.9f);
  Do("start");
  EXPECT_TRUE(Shows("#MainPage"));
}

}  // namespace
}  // namespace Drov
