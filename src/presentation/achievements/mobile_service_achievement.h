#pragma once

#include <string_view>

#include "core/framework/zor_log.h"
#include "presentation/achievements/achievement_controller.h"

namespace Drov {

/// Sends unlocks to the game service. While nobody is signed in they are dropped.
class MobileServiceAchievement : public IPlatformAchievement {
 public:
  MobileServiceAchievement();

  void Unlock(std::span<const DrovAchievement> achievements) override;
  void Unlock(DrovAchievement achievement) override { UnlockTrophy(achievement); }
  void UnlockTrophy(DrovAchievement achievement);

  /// The service knows an achievement by its name, and stores it so: never rename one.
  static std::string_view ServiceAchievementDic(DrovAchievement achievement) {
    return Engine::EnumName(achievement);
  }
  static bool IsUnlocked(DrovAchievement achievement);

 private:
  static constexpr ZorLog<MobileServiceAchievement> Log{};
};

}  // namespace Drov
