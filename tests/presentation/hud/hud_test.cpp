/*
 * Plays small levels and checks what the interface shows during them, from hearts, items and
 * notices to popups, prompts and skill buttons. Tests call the interface code directly, drive the
 * hero with Do() scripts, or both, then look objects up by path and read their state. The waits
 * belong to the checks, since notices, popups and the counter leave by themselves after a time.
 */
#include <fstream>

#include "core/scenes/shortcuts.h"
#include "engine/ui/controls/button.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/hud/popup_messenger.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/text/localization_json_parser.h"
#include "support/game/interface_test.h"
#include "support/temp_folder.h"
#include "turn/hero/player_controller.h"
#include "turn/skills/skills_manager.h"

namespace Drov {
namespace {

class HudTest : public Testing::InterfaceTest {
 protected:
  void SetUp() override { PlayCorridor(); }

  /// "F", "h" or "." for each slot that shows.
  static std::string Hearts(std::string_view bar) {
    std::string row;
    for (const Engine::Object* slot : At(bar).Children()) {
      // Inactive slots are left out, so the length of the row is the number of hearts the bar can
      // hold.
      if (!slot->ActiveSelf()) continue;
      row += HasSprite(*slot, "ui/heart") ? 'F' : HasSprite(*slot, "ui/heart_half") ? 'h' : '.';
    }
    return row;
  }
};

TEST_F(HudTest, StaysHiddenUntilEveryHiderLetsGo) {
  const Engine::Tracked first, second, stranger;
  // Holds are counted by holder and not by call: first hides twice, yet one ShowHUD gives up both.
  // The stranger holds nothing, so its call changes nothing.
  Hud().HideHUDWithPriority(&first);
  Hud().HideHUDWithPriority(&first);
  Hud().HideHUDWithPriority(&second);
  Hud().ShowHUD(&first);
  Hud().ShowHUD(&stranger);
  EXPECT_FALSE(Shows("#Hearts"));
  Hud().ShowHUD(&second);
  EXPECT_TRUE(Shows("#Hearts"));

  Hud().HideHUDWithPriority(&first);
  Hud().ClearHUD();
  EXPECT_TRUE(Shows("#Hearts"));
}

TEST_F(HudTest, HeartsCountHalvesWithinTheirLimits) {
  Hud().AddLife();
  // Five hearts make ten halves. The life added at ten is dropped, so nine remain, four hearts and
  // a half; had it been kept, the bar would be full.
  Hud().RemoveLife();
  EXPECT_EQ(Hearts("#Hearts"), "FFFFh");
  Hud().AddLife();
  Hero()->ApplyDamage(7);
  Do("settle");
  EXPECT_EQ(Hearts("#Hearts"), "Fh...");

  Hud().SetLives(0);
  // Zero is a floor in the same way: this removal is ignored, so the next life shows as a half.
  Hud().RemoveLife();
  Hud().AddLife();
  EXPECT_EQ(Hearts("#Hearts"), "h....");
}

TEST_F(HudTest, BossBarFitsEachBoss) {
  const auto empty = Engine::Sprite::Find("ui/heart_empty");
  const auto full = Engine::Sprite::Find("ui/heart");
  Hud().SetupBossHealth(HUDTextMap::BOSS_MOTHER, 4, empty, full);
  Hud().SetupBossHealth(HUDTextMap::BOSS_CYBERLICH, 2, empty, full);
  Hud().ShowBossLife();
  EXPECT_EQ(Hearts("#BossHearts"), "FF");
  EXPECT_EQ(TextAt("#BossName"), "Baron Voltbone");

  // Boss lives are whole hearts. Taking 3 from 2 stops at 0, so adding 1 fills the first slot.
  Hud().RemoveBossLife(3);
  Hud().AddBossLife(1);
  EXPECT_EQ(Hearts("#BossHearts"), "F.");
}

TEST_F(HudTest, ShowsWhatASlideCollects) {
  EXPECT_FALSE(Shows("#Items/Key"));
  Do("right\nwait 0.6");
  EXPECT_TRUE(Shows("#Items/Key"));
  EXPECT_TRUE(Shows("#Notices/Checkpoint"));
  EXPECT_EQ(TextAt("#ZeveziCounter/Count"), "01");

  Do("wait 5");
  EXPECT_FALSE(Shows("#Notices/Checkpoint"));
}

TEST_F(HudTest, CounterKeepsItsFirstHidingTimeAndTurnsBackMidway) {
  HUDZeveziCounter* counter = Hud().ZeveziCounter();
  counter->Show(true);
  Do("wait 3");
  const Engine::Vec2 place = counter->Self()->LocalPosition();
  // This second call does not start the time anew: 1.3 seconds later, 4.3 after the first call,
  // the counter no longer counts as showing.
  counter->Show(true);
  Do("wait 1.3");
  EXPECT_FALSE(counter->IsShowing());

  counter->Show(false);
  Do("wait 5");
  EXPECT_EQ(counter->Self()->LocalPosition(), place);
}

TEST_F(HudTest, SecretTipDucksTheThemeAndGivesBackItsOrdinaryLevel) {
  SoundManager* sound = SoundManager::Instance();
  // The ordinary level is the music setting times the volume given with the clip, 0.5 * 0.8 = 0.4,
  // checked at the end.
  sound->SetMusicVolume(0.5f);
  sound->PlayTheme({Engine::AudioClip::Find("music/garden"), 0.8f}, true, false);
  Do("wait 3");
  Hud().TipsController()->ShowSecretTip();
  Do("wait 1");
  EXPECT_EQ(sound->ThemeSource()->Volume(), 0);

  Hud().TipsController()->ShowCheckPointTip();
  Do("wait 1");
  EXPECT_FALSE(Shows("#Notices/Secret"));
  EXPECT_FLOAT_EQ(sound->ThemeSource()->Volume(), 0.4f);
}

TEST_F(HudTest, APopupShowsOnceForEachText) {
  const auto shown = [] { return At("#Popups").GetAllInChildren<Engine::Text>().size(); };
  PopupMessenger::Instance()->ShowPopupAndAutoHide(HUDTextMap::LOCKED, 1);
  // A lasting popup for a text already on screen adds no second one and does not cancel the
  // running auto-hide.
  PopupMessenger::Instance()->ShowPopup(HUDTextMap::LOCKED);
  EXPECT_EQ(shown(), 1);
  Do("wait 1.1");
  EXPECT_EQ(shown(), 0);
  PopupMessenger::Instance()->ShowPopup(HUDTextMap::LOCKED);
  EXPECT_EQ(shown(), 1);
}

using Prompts = Testing::InterfaceTest;

TEST_F(Prompts, TheDoorsPromptGoesWithTheHeroEvenWhenHeBumpsIntoSomething) {
  Play({"##############################",   //
        "#.......d....HOO.............#",   //
        "#s############################"},  // A sword in the map is not in the hand.
       {{'d', {14, R"("type": "2")"}}});
  EXPECT_TRUE(Shows("#Prompts/EnterDoor"));
  // The prompt shows at the start in column 13. The d in column 8 stops the slide in column 9, and
  // the prompt must be gone by then.
  Do("left\nexpect /hero/x 9");
  EXPECT_FALSE(Shows("#Prompts/EnterDoor"));
  Do("right");
  EXPECT_TRUE(Shows("#Prompts/EnterDoor"));
  Do("tap\nexpect /room 1");
}

/// A data folder that cannot be made, as on a full or read-only disk: the file stands in its way.
class UnwritableDataTest : public Testing::InterfaceTest {
 protected:
  // The base is built before the members of this class, so Blocked() can rely on static data only.
  UnwritableDataTest() : InterfaceTest({.dataFolder = Blocked()}) {}

  static std::filesystem::path Blocked() {
    // The temporary stream closes with this statement. No folder can be made beneath a plain file.
    std::ofstream(folder_.Path() / "file") << "in the way";
    return folder_.Path() / "file" / "data";
  }

 private:
  static inline const Testing::TempFolder folder_;
};

TEST_F(UnwritableDataTest, TellsThePlayerThatProgressCannotBeSaved) {
  PlayCorridor();
  Do("right");
  const auto texts = At("#Popups").GetAllInChildren<Engine::Text>();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->GetText(),
            LocalizationJsonParser::RetrieveLocalizedHUDText(HUDTextMap::SAVE_FAILED));
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Cannot write")));
}

using HudButtonsTest = Testing::EveryDeviceTest;
INSTANTIATE_TEST_SUITE_P(, HudButtonsTest, Testing::kEveryDevice, Testing::DeviceName);

TEST_P(HudButtonsTest, ASkillIsSpentUntilTheNextCheckpoint) {
  const auto usable = [] { return At("#Skills/Skill3").Get<Engine::Button>()->IsUsable(); };
  PlayCorridor();
  SkillsManager::Instance()->AddPlayerSkill(SkillMap::HEALING, true);
  Hud().SetupSkills();
  EXPECT_FALSE(Shows("#Skills/Skill1"));
  EXPECT_TRUE(usable());

  Hero()->SetLives(1);
  Do("wait 0.1\nskill3");
  EXPECT_GT(Hero()->HealthPoints(), 1);
  EXPECT_FALSE(usable());
  // The slide passes the checkpoint, which gives the spent skill back.
  Do("right");
  EXPECT_TRUE(usable());
}

TEST_P(HudButtonsTest, SelectRetriesInAShrine) {
  Play({"###############", "#H............#"}, {}, R"("shrine": "true")");
  Do("right\nexpect /hero/x 13\nselect\nexpect /hero/x 1");
}

}  // namespace
}  // namespace Drov
