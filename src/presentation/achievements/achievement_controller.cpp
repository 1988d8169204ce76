/*
 * Translates game events into achievement unlocks and passes them to the installed platform
 * object. Register and UnRegister walk one event list through ForEachEvent; the handlers compare
 * item counts, map codes and the no-damage flag, and end in SetAchievement. When the intro
 * animation is complete, the saved missions are replayed through the same handlers. The no-damage
 * flag is static and spans several events: the start of a boss fight sets it, damage clears it,
 * and a defeat reads it.
 */
#include "presentation/achievements/achievement_controller.h"

#include <utility>

#include "core/save/game_save.h"
#include "core/startup/intro_animation_handler.h"
#include "enemies/bosses/frame/boss_behaviour.h"
#include "map/level/map_controller.h"
#include "presentation/achievements/pet_tombstones_achievement_controller.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"
#include "turn/triggers/actions/ending_actions.h"

namespace Drov {
namespace {

constexpr std::pair<int, DrovAchievement> kZeveziAchievements[] = {
    {1, DrovAchievement::CollectFirstZevezi},
    {15, DrovAchievement::Collect15Zevezis},
    {30, DrovAchievement::Collect30Zevezis},
    {45, DrovAchievement::Collect45Zevezis},
    {55, DrovAchievement::CollectAllZevezis}};

// The length of this table is also the number needed for FinishAllShrines, so adding a row raises
// that bar.
constexpr std::pair<std::string_view, DrovAchievement> kShrineAchievements[] = {
    {"101", DrovAchievement::FinishShrine1}, {"102", DrovAchievement::FinishShrine2},
    {"103", DrovAchievement::FinishShrine3}, {"104", DrovAchievement::FinishShrine4},
    {"105", DrovAchievement::FinishShrine5}, {"106", DrovAchievement::FinishShrine6},
    {"107", DrovAchievement::FinishShrine7}};

constexpr std::string_view kFinalLevel = "010";

}  // namespace

std::unique_ptr<IPlatformAchievement> AchievementController::PlatformAchievement;

// One list serves both subscribing and unsubscribing, so an event added here is covered by both.
template <class Visitor>
void AchievementController::ForEachEvent(Visitor visit) {
  visit(GameCompletionTriggerAction::OnGame100Complete,
        [this] { SetAchievement(DrovAchievement::Finish100SecretEnding); });
  visit(MapController::OnCollectZevezi, &AchievementController::OnCollectZevezi);
  visit(InteractionsManager::OnFinishShrine, &AchievementController::OnFinishShrine);
  visit(PlayerController::OnPlayerTakeDamage, [] { playerNoDamageTaken_ = false; });
  visit(BossBehaviour::OnBossFightStart, [] { playerNoDamageTaken_ = true; });
  visit(BossBehaviour::OnDefeatBoss, &AchievementController::OnDefeatBoss);
  visit(FinishGameTriggerAction::OnFinishGame, &AchievementController::OnGameComplete);
  visit(PetTombstonesAchievementController::OnReadAllPetTombstones,
        [this] { SetAchievement(DrovAchievement::ReadPetTombstones); });
  visit(IntroAnimationHandler::OnIntroAnimationComplete,
        &AchievementController::RegisterPastCompleteAchievements);
}

void AchievementController::Register() {
  // The lambda is generic because the events may differ in type, and a handler is either a member
  // function or a lambda.
  ForEachEvent([this](auto& event, auto handler) { event.Subscribe(this, handler); });
}

void AchievementController::UnRegister() {
  // Unsubscribing goes by the subscriber alone, hence the unused handler.
  ForEachEvent([this](auto& event, auto /*handler*/) { event.Unsubscribe(this); });
}

void AchievementController::SetAchievement(DrovAchievement achievement) {
  if (PlatformAchievement) PlatformAchievement->Unlock(achievement);
}

void AchievementController::SetAchievements(std::span<const DrovAchievement> achievements) {
  if (PlatformAchievement) PlatformAchievement->Unlock(achievements);
}

void AchievementController::OnCollectZevezi() {
  InteractionsManager* grid = InteractionsManager::Instance();
  // Without a grid the count is 0, which is below the lowest threshold of 1, so nothing is sent.
  const int count = grid ? grid->ItemManager().ElementCount() : 0;
  // Each threshold reached is sent, not just the newest: a count of 32 passes 1, 15 and 30 but not
  // 45 or 55. Unlocks that were missed earlier are thereby sent again.
  for (const auto& [needed, achievement] : kZeveziAchievements) {
    if (count >= needed) SetAchievement(achievement);
  }
}

void AchievementController::OnFinishShrine(const std::string& shrineMap) {
  for (const auto& [map, achievement] : kShrineAchievements) {
    if (map == shrineMap) SetAchievement(achievement);
  }
  // The number of skills in the save is compared with the 7 shrines in the table. The test does
  // not depend on shrineMap, so the replay also reaches it for missions that are no shrines.
  if (GameSave::CurrentGame().Skills.size() >= std::size(kShrineAchievements)) {
    SetAchievement(DrovAchievement::FinishAllShrines);
  }
}

void AchievementController::OnDefeatBoss(const std::string& levelMap) {
  using enum DrovAchievement;
  // Other codes match neither line and do nothing, which lets the replay pass each completed
  // mission here. The third boss is handled by OnGameComplete.
  if (levelMap == "004") UnlockBoss(DefeatBoss1, DefeatBoss1NoDamage);
  if (levelMap == "007") UnlockBoss(DefeatBoss2, DefeatBoss2NoDamage);
}

void AchievementController::OnGameComplete() {
  SetAchievement(DrovAchievement::FinishGame);
  UnlockBoss(DrovAchievement::DefeatBoss3, DrovAchievement::DefeatBoss3NoDamage);
}

void AchievementController::UnlockBoss(DrovAchievement defeated, DrovAchievement unhurt) {
  if (playerNoDamageTaken_) SetAchievement(unhurt);
  SetAchievement(defeated);
}

void AchievementController::RegisterPastCompleteAchievements() {
  OnCollectZevezi();
  for (const MissionStats& record : GameSave::CurrentGame().MissionStats) {
    if (!record.completed) continue;
    OnFinishShrine(record.missionMap);
    OnDefeatBoss(record.missionMap);
    if (record.missionMap == kFinalLevel) OnGameComplete();
  }
}

}  // namespace Drov
