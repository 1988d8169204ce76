/*
 * Starts the game through scripted commands and checks stored defaults, splash timing, resaving
 * and pausing. Do runs the commands and returns their output, which the tests compare or leave to
 * "expect" lines.
 */
#include <fmt/format.h>

#include "core/save/codec/save_codec.h"
#include "core/save/game_save.h"
#include "core/save/save_samples.h"
#include "core/scenes/game_manager.h"
#include "core/settings/game_global_variables.h"
#include "core/settings/game_prefs.h"
#include "core/time/game_time.h"
#include "engine/scene/scenes.h"
#include "engine/storage/settings.h"
#include "support/game/game_test.h"

namespace Drov {
namespace {

class StartUp : public Testing::GameTest {
 protected:
  // The room is 15 columns wide with the hero in column 1, so a move to the right ends in column
  // 13, before the wall.
  void PlayEmptyRoom() { Play({"###############", "#H............#"}); }
};

TEST_F(StartUp, FirstRunWritesTheDefaultsAndLaterScenesKeepTheChoices) {
  PlayEmptyRoom();
  EXPECT_EQ(Do("stored FirstRun\nstored MusicVolume\nstored Quality\nstored Vsync\nstored Nothing"),
            "\"ValidSave\"\n1\n2\n1\nnull\n");
  GamePrefs::SetQuality(0);
  // Playing again must not write the first-run defaults over the quality just chosen.
  PlayEmptyRoom();
  EXPECT_EQ(Do("stored Quality"), "0\n");
}

TEST_F(StartUp, SplashHoldsTheIntroUntilItEndsWhateverTheTimeScale) {
  GameTime::SetTimeScale(0);
  Replay::Session::Boot();
  // The splash is still up after 1.7 seconds and gone after 2.0, although game time stands still.
  Do("wait 1.7\nexpect /scene \"Splash\"\nwait 0.3\nexpect /scene \"Engagement\"");
}

TEST_F(StartUp, ResaveCarriesEverySampleThroughUnchanged) {
  for (const std::string name : {"new-game", "every-record", "older-build"}) {
    const std::string stored = Testing::SaveSample(name + ".b64");
    Do(fmt::format("store DrovSaveData {}\nresave", stored));
    EXPECT_EQ(Testing::ToJson(SaveCodec::Decode(Engine::Settings::GetString("DrovSaveData"))),
              Testing::ToJson(SaveCodec::Decode(stored)));
  }
}

TEST_F(StartUp, ResumeCancelsAPauseThatHasNotTakenEffect) {
  PlayEmptyRoom();
  GamePrefs::Pause();
  // No frame passes between the two calls, so the pause is still only requested. The steps after
  // it would reveal a pause that took effect late.
  GamePrefs::Resume();
  session.Step(3);
  EXPECT_EQ(GameTime::GetTimeScale(), 1);
  EXPECT_FALSE(GameGlobalVariables::isPaused);
  Do("right\nexpect /hero/x 13");
}

}  // namespace
}  // namespace Drov
