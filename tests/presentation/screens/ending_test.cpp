/*
 * Plays the end of the game from the last door through a dialogue and the credits to the world
 * map, once without the suit and once with it. The number of lines, the achievements and
 * GameComplete depend on the suit. CreditsTest loads the credits directly and checks their texts,
 * their speed under a finger and their links.
 */
#include "core/save/game_save.h"
#include "core/save/save_load_manager.h"
#include "core/scenes/game_manager.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "map/level/map_controller.h"
#include "presentation/dialogue/dialog_manager.h"
#include "presentation/dialogue/dialog_screen.h"
#include "presentation/text/localization_manager.h"
#include "support/game/event_test.h"
#include "support/game/interface_test.h"
#include "turn/skills/skill_map.h"

namespace Drov {
namespace {

class EndingTest : public Testing::EventTest,
                   public testing::WithParamInterface<Engine::DeviceKind> {
 protected:
  // GetParam() is static in GoogleTest, so it can be read here although the base that provides it
  // is built after EventTest.
  EndingTest() : EventTest({.device = GetParam()}) {}

  void LeaveByTheLastDoor(bool suited) {
    Stage({"###############", "#H............F"}, {R"({"extends": "ending/ending"})"});
    if (suited) {
      // The suit is saved before RestartAll so that the restarted level begins with it.
      GameSave::CurrentGame().Skills = {static_cast<int>(SkillMap::NINJA_SUIT)};
      SaveLoadManager::Instance()->Save(GameSave::CurrentGame());
      MapController::Instance()->RestartAll();
      Do("wait 0.1\nsettle");
    }
    Do("right right");
  }

  void ReadLines(int count) {
    // Each round checks for the dialogue before its tap, so a count too high fails here and one
    // too low fails at the scene check that follows.
    for (int line = 0; line < count; ++line) Do("expect /overlay \"InteractionDialog\"\ntap");
  }

  /// The picture of the speaker of the line shown.
  static std::string Portrait() {
    Engine::Object* box =
        GameManager::Instance()->InteractionDialog()->Get<DialogScreen>()->CurrentBox()->Self();
    return std::string(
        box->Find("ImageCharacter")->GetInChildren<Engine::Image>()->GetSprite().Name());
  }
};

INSTANTIATE_TEST_SUITE_P(, EndingTest, Testing::kEveryDevice, Testing::DeviceName);

TEST_P(EndingTest, LeadsThroughSkippedCreditsToTheWorldMap) {
  LeaveByTheLastDoor(false);
  ReadLines(2);
  EXPECT_EQ(Portrait(), "portraits/drov");
  ReadLines(4);
  Do("expect /scene \"Credits\"\nchoose Skip\nchoose Continue\nexpect /scene \"00-Main\"");
  Do("expect /locked false");
  Do(R"(expect /achievements ["DefeatBoss3", "FinishGame"])");
  EXPECT_FALSE(GameSave::CurrentGame().GameComplete);
}

TEST_P(EndingTest, TheSuitBringsTheMasterHomeAndTheCreditsEndByThemselves) {
  LeaveByTheLastDoor(true);
  ReadLines(2);
  EXPECT_EQ(Portrait(), "portraits/drov_suit") << "Drov wears the suit in his portrait too";
  ReadLines(8);
  // Nothing is pressed for 50 seconds, so the roll has to end by itself before Continue can be
  // chosen.
  Do("expect /scene \"Credits\"\nwait 50\nchoose Continue\nexpect /scene \"00-Main\"");
  Do("expect /achievements/2 \"Finish100SecretEnding\"");
  EXPECT_TRUE(GameSave::CurrentGame().GameComplete);
}

class CreditsTest : public Testing::GameTest {
 protected:
  void SetUp() override {
    Play({"###############", "#H............#"});
    Engine::Scenes::Load("Credits");
    Do("settle\nwait 0.5");
  }

  static Engine::Object& Credits() { return *Engine::World::FindNamed("Credits"); }
};

TEST_F(CreditsTest, AFingerHurriesTheRollWhoseTextsFit) {
  Engine::Object& roll = *Credits().Find("#Roll");
  Credits().Find("#LastPage")->SetActive(true);
  for (const auto& language : LocalizationManager::LanguageNames) {
    LocalizationLanguage::SetLanguage(language.first);
    // New words need a new layout before Overflows() is asked about them.
    Engine::LayOut(Credits());
    for (const Engine::Text* text : Credits().GetAllInChildren<Engine::Text>()) {
      EXPECT_FALSE(text->Overflows()) << text->GetText();
    }
  }

  Do("finger down 0.8 0.6\nwait 6.5");
  EXPECT_FALSE(roll.ActiveSelf());
}

TEST_F(CreditsTest, AWebPageOpensOnlyFromItsOwnButton) {
  std::vector<std::string> opened;
  Engine::Log::SetSink([&](Engine::Log::Level, std::string_view line) {
    // Keeps what follows the last slash. Without a slash rfind gives npos, and npos + 1 is 0, so
    // the whole line is kept.
    if (line.starts_with("Opening ")) opened.emplace_back(line.substr(line.rfind('/') + 1));
  });
  const std::string space = "press Space\nrelease Space\nwait 0.1\n";
  Do(space + "choose Skip\nwait 0.3\n" + space + "choose Support\nleft\n" + space);
  // The sink refers to the local list of opened pages and must not outlive it.
  Engine::Log::SetSink({});
  EXPECT_THAT(opened, testing::ElementsAre("support", "store"));
}

}  // namespace
}  // namespace Drov
