/*
 * Forwards unlocks to the platform's game service, one report for each achievement, and asks the
 * same service whether one is unlocked. Single and grouped unlocks both end in UnlockTrophy, which
 * checks the sign-in and logs a failed report.
 */
#include "presentation/achievements/mobile_service_achievement.h"

#include "engine/platform/game_service.h"
#include "presentation/platform/platform_manager.h"

namespace Drov {

MobileServiceAchievement::MobileServiceAchievement() {
  Engine::Log::Info("XXX GameCenterAchievement enabled");
}

void MobileServiceAchievement::Unlock(std::span<const DrovAchievement> achievements) {
  for (const DrovAchievement achievement : achievements) UnlockTrophy(achievement);
}

void MobileServiceAchievement::UnlockTrophy(DrovAchievement achievement) {
  if (!PlatformManager::Authenticated()) return;
  const std::string_view id = ServiceAchievementDic(achievement);
  // The callback copies the view and not the characters, so the name's storage must outlive the
  // report.
  Engine::GameService::ReportProgress(id, 100, [id](bool success) {
    if (!success) Log.Error("Failed to trigger achievement:{0}", id);
  });
}

bool MobileServiceAchievement::IsUnlocked(DrovAchievement achievement) {
  return Engine::GameService::IsUnlocked(ServiceAchievementDic(achievement));
}

}  // namespace Drov
