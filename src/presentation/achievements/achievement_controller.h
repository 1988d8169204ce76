#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/base/handle.h"
#include "engine/base/named_enum.h"

namespace Drov {

class IPlatformAchievement;

/// Turns what happens in the game into unlocks. It remembers none: the same may be sent again.
class AchievementController : public Engine::Tracked {
 public:
  // clang-format off
  ENGINE_MEMBER_ENUM(DrovAchievement,
      ReadPetTombstones,
      CollectFirstZevezi, Collect15Zevezis, Collect30Zevezis, Collect45Zevezis, CollectAllZevezis,
      DefeatBoss1, DefeatBoss2, DefeatBoss3,
      DefeatBoss1NoDamage, DefeatBoss2NoDamage, DefeatBoss3NoDamage,
      FinishShrine1, FinishShrine2, FinishShrine3, FinishShrine4, FinishShrine5, FinishShrine6,
      FinishShrine7, FinishAllShrines,
      FinishGame, Finish100SecretEnding);
  // clang-format on

  /// Until the platform installs one, unlocks go nowhere.
  static std::unique_ptr<IPlatformAchievement> PlatformAchievement;

  void Register();
  void UnRegister();

  void SetAchievement(DrovAchievement achievement);
  void SetAchievements(std::span<const DrovAchievement> achievements);

  void OnCollectZevezi();
  void OnFinishShrine(const std::string& shrineMap);
  void OnDefeatBoss(const std::string& levelMap);
  void OnGameComplete();
  /// Sends what the saved game has earned, in case nobody was signed in at the time.
  void RegisterPastCompleteAchievements();

 private:
  /// Calls `visit(event, handler)` for each event that it listens to.
  template <class Visitor>
  void ForEachEvent(Visitor visit);
  void UnlockBoss(DrovAchievement defeated, DrovAchievement unhurt);

  /// Since the last boss fight began.
  static inline bool playerNoDamageTaken_ = false;
};

using DrovAchievement = AchievementController::DrovAchievement;

/// Where unlocks go.
class IPlatformAchievement {
 public:
  virtual ~IPlatformAchievement() = default;
  virtual void Unlock(std::span<const DrovAchievement> achievements) = 0;
  virtual void Unlock(DrovAchievement achievement) = 0;
};

}  // namespace Drov
