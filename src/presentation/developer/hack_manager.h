#pragma once

namespace Drov {

/// Makes the developer menu's switches take effect in the running map.
class HackManager {
 public:
  /// Once a frame, unless the game is paused.
  void RunUpdate();
  /// At each load of a room.
  void RefreshHacks();

  /// Gives the hero six skills without cooldowns, or takes him back to the saved ones.
  void SetPowers(bool active);
  bool PowersUnlocked() const { return powersUnlocked_; }
  static void UpdateLevelBlockers(bool active);
  /// The keys 4, 5 and 6 toggle the three passive skills.
  void HandlePassiveSkills();

 private:
  bool powersUnlocked_ = false;
};

}  // namespace Drov
