/*
 * Checks when achievements unlock and how the pause menu's achievement page shows them. The event,
 * save and tombstone tests set up a small room, then compare the whole list at /achievements, so
 * an extra unlock fails as surely as a missing one. The threshold test asks
 * MobileServiceAchievement directly instead. The page tests go through the interface, one on each
 * device and one in each language.
 */
#include <set>

#include "core/save/game_save.h"
#include "core/scenes/shortcuts.h"
#include "enemies/bosses/frame/boss_behaviour.h"
#include "engine/platform/game_service.h"
#include "engine/ui/controls/selectable.h"
#include "presentation/achievements/achievement_badge.h"
#include "presentation/achievements/mobile_service_achievement.h"
#include "presentation/text/localization_manager.h"
#include "support/game/event_test.h"
#include "support/game/interface_test.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov {
namespace {

class AchievementsTest : public Testing::EventTest {
 protected:
  void PlayEmptyRoom() { Play({"###############", "#H............#"}); }
};

TEST_F(AchievementsTest, ZevezisUnlockAtTheirThresholds) {
  PlayEmptyRoom();
  const std::pair<int, DrovAchievement> thresholds[] = {{1, DrovAchievement::CollectFirstZevezi},
                                                        {15, DrovAchievement::Collect15Zevezis},
                                                        {30, DrovAchievement::Collect30Zevezis},
                                                        {45, DrovAchievement::Collect45Zevezis},
                                                        {55, DrovAchievement::CollectAllZevezis}};
  AchievementController controller;
  // AddElement runs after the body, so the pass for count 15 follows fifteen additions and must
  // find Collect15Zevezis unlocked, while the pass for 14 must still find it locked.
  for (int count = 0; count <= 55; ++count, Grid().ItemManager().AddElement()) {
    controller.OnCollectZevezi();
    for (const auto& [needed, achievement] : thresholds) {
      ASSERT_EQ(MobileServiceAchievement::IsUnlocked(achievement), count >= needed) << count;
    }
  }
}

TEST_F(AchievementsTest, EarlierProgressCountsPastAnUnfinishedLevel) {
  PlayEmptyRoom();
  GameSave& game = GameSave::CurrentGame();
  // Here 102 alone stays unfinished. FinishShrine3 is expected without FinishShrine2, so the scan
  // must go on past the gap instead of stopping there.
  for (const std::string map : {"101", "102", "004", "103", "010"}) {
    game.MissionStats.emplace_back(map).completed = map != "102";
  }
  game.Skills = {0, 1, 2, 3, 4, 5, 6};
  AchievementController().RegisterPastCompleteAchievements();
  Do(R"(expect /achievements ["DefeatBoss1", "DefeatBoss3", "FinishShrine1", "FinishShrine3", )"
     R"("FinishAllShrines", "FinishGame"])");
}

TEST_F(AchievementsTest, OnlyAHitDuringTheFightSpoilsABoss) {
  PlayEmptyRoom();
  BossBehaviour::OnBossFightStart.Raise();
  // The hit belongs to the first fight, so 004 gives DefeatBoss1 alone. The next start must forget
  // it, so 007 also gives the no-damage achievement.
  PlayerController::OnPlayerTakeDamage.Raise();
  BossBehaviour::OnDefeatBoss.Raise("004");
  BossBehaviour::OnBossFightStart.Raise();
  BossBehaviour::OnDefeatBoss.Raise("007");
  Do(R"(expect /achievements ["DefeatBoss1", "DefeatBoss2", "DefeatBoss2NoDamage"])");
}

TEST_F(AchievementsTest, EveryTombstoneMustBeRead) {
  // Both stones share the dialogue id "one", so reading has to be tracked by trigger, not by
  // dialogue.
  Stage({"###############",  //
         "#H............#"},
        {R"({"extends": "triggers/tombstone_cat", "name": "Cat", "position": [1, 8],
             "components": {"DialogTriggerAction": {"id": "one"}}},
            {"extends": "triggers/tombstone_dog", "name": "Dog", "position": [13, 8],
             "components": {"DialogTriggerAction": {"id": "one"}}},
            {"components": {"PetTombstonesAchievementController":
                            {"triggers": ["#Cat", "#Dog"]}}})"});
  // The slide from x 1 ends by the dog at x 13. One tap opens its line, the next closes it, and
  // one stone of two must unlock nothing.
  Do("right\ntap tap\nexpect /achievements []");
  Do("left\ntap tap\nexpect /achievements [\"ReadPetTombstones\"]");
}

class AchievementListTest : public Testing::EveryDeviceTest {};
INSTANTIATE_TEST_SUITE_P(, AchievementListTest, Testing::kEveryDevice, Testing::DeviceName);

TEST_P(AchievementListTest, ShowsWhatPlayHasUnlockedAndSignsInIfNeedBe) {
  PlayCorridor();
  Do("right\nwait 2\nexpect /achievements [\"CollectFirstZevezi\"]");
  // The unlock earned in the corridor must survive this, while FinishGame, set before signing in,
  // must not count. Hence the "1 / 22" below.
  Engine::GameService::Reset();
  Engine::GameService::Activate();
  AchievementController().SetAchievement(DrovAchievement::FinishGame);  // Nobody is signed in.

  Do("start\nchoose Achievements\nwait 0.3");
  EXPECT_EQ(TextAt("#AchievementsPage/Count"), "1 / 22");
  EXPECT_FALSE(Shows("#CollectFirstZevezi/Locked"));
  EXPECT_TRUE(Shows("#FinishGame/Locked"));
  Do("choose FinishShrine3");
  EXPECT_EQ(TextAt("#AchievementText"), "Finish the third shrine.");
  Do("cancel\nchoose Resume\nexpect /overlay null");
}

using AchievementTextsTest = Testing::InterfaceTest;

TEST_F(AchievementTextsTest, AllAreListedAndFitInEveryLanguage) {
  PlayCorridor();
  Do("start\nchoose Achievements\nwait 0.3");
  for (const auto& [language, name] : LocalizationManager::LanguageNames) {
    LocalizationLanguage::SetLanguage(language);
    std::set<std::string> texts;
    for (AchievementBadge* badge : At("#AchievementsPage").GetAllInChildren<AchievementBadge>()) {
      badge->OnSelect();
      for (const char* label : {"#AchievementTitle", "#AchievementText"}) {
        texts.insert(TextAt(label));
        EXPECT_FALSE(At(label).Get<Engine::Text>()->Overflows()) << TextAt(label);
      }
    }
    texts.erase("");
    // Each badge gives a title and a text. The set drops repeats, so two achievements sharing a
    // title would leave it one short.
    EXPECT_EQ(texts.size(), 2 * Engine::Enumerators<DrovAchievement>().size()) << name;
  }
}

}  // namespace
}  // namespace Drov
