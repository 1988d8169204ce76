/*
 * Opens the pause menu in the corridor level and follows the ways out of it: back to the game, a
 * restart, the map and quitting. A pause hides the hearts, stops time and locks input, and leaving
 * it has to undo this. The last tests pause at awkward moments, in the frame of a resume and
 * during a slide.
 */
#include "core/save/game_save.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "core/settings/game_prefs.h"
#include "engine/platform/application.h"
#include "engine/ui/controls/event_system.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/input/input_locker.h"
#include "presentation/screens/director/director.h"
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
    // Six pages with two ways out each, and either way must lead to the main page, not out of the
    // menu.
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
  // No returns to the open menu, so Restart can be chosen again without start. Yes goes back to
  // column 1 and not to the checkpoint the slide has passed.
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
  // The pause had set the scale to 0, which would freeze the map if it were carried over.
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
  // One push is 0.1: two take the music from 1 to 0.8, and one takes the effects to 0.9.
  Do("start\nchoose Settings\nleft\nleft\ndown\nleft\nstart\nexpect /overlay null");
  EXPECT_FLOAT_EQ(GamePrefs::MusicVolume(), 0.8f);
  EXPECT_FLOAT_EQ(GamePrefs::SFXVolume(), 0.9f);
  Do("start");
  EXPECT_TRUE(Shows("#MainPage"));
}

TEST_F(PauseKeysTest, APauseInTheFrameOfAResumeHoldsTheGame) {
  PlayCorridor();
  Do("start");
  Director::HideOverlay();  // The menu's Resume, and a pause key read in the same frame.
  GamePrefs::Resume();
  // No frame passes between resume and pause. Whatever the resume leaves for later frames must not
  // undo the pause, and the three steps give it the chance.
  GameManager::Instance()->PauseGame();
  session.Step(3);
  EXPECT_TRUE(InputLocker::Locked());
  EXPECT_TRUE(GameGlobalVariables::isPaused);
  EXPECT_EQ(Engine::Time::Scale(), 0);
  Do("choose Resume\n right\n expect /hero/x 13");
}

TEST_F(PauseKeysTest, APauseOpenedDuringATurnHoldsTheInputUntilItIsResumed) {
  PlayCorridor();
  // Tries 13 moments, from frame 1 to frame 37. The lock is checked only where the pause did open.
  for (int frames = 1; frames < 40; frames += 3) {
    SCOPED_TRACE(frames);
    Do("press RightArrow");
    session.Step(frames);
    Do("release RightArrow");
    Hud().OpenPause();  // As the button on the screen does while the hero slides.
    session.Step(120);
    if (Director::Overlay()) {
      EXPECT_TRUE(InputLocker::Locked());
    }
    Do("start\n settle\n left\n settle");
  }
}

}  // namespace
}  // namespace Drov
