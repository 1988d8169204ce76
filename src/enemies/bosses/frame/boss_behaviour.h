#pragma once

#include <string>
#include <vector>

#include "core/pools/pool_map.h"
#include "enemies/common/enemy_behaviour.h"
#include "engine/base/event.h"

namespace Drov::inline Enemy {

class BossHealthGFX;

/// An enemy that fights in phases and cycles, shuts the room, and shows its health on the HUD.
class BossBehaviour : public EnemyBehaviour {
 public:
  enum class Phase { MINION, CRYSTAL, SWITCH, VULNERABLE, FINAL };

  static inline Engine::Event<> OnBossFightStart;
  /// Gives the health that is left, which is never below 0.
  static inline Engine::Event<int> OnTakeDamage;
  static inline Engine::Event<> OnDeath;
  /// The boss has become vulnerable.
  static inline Engine::Event<> OnPhaseEnd;
  /// Gives the map's code.
  static inline Engine::Event<const std::string&> OnDefeatBoss;

  static void Describe(Engine::Fields<BossBehaviour>& fields);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void OnTurnEnd() override;
  void TakeDamage(int damageValue, AttackType attackType, bool stun) override;
  void Kill() override;
  void DeactivateEnemy(bool isDead) override;
  void FinishDeath() override;
  /// For the clip that begins the vulnerable phase.
  virtual void OnVulnerableReady() {}

  Phase CurrentPhase() const { return currentPhase_; }
  int CurrentCycle() const { return currentCycle_; }
  void SetupHealthGFX(PoolMap gfxPool);

 protected:
  /// The room has been entered; its opening event may still be running.
  virtual void CheckStartTrigger() {}
  virtual void DoVulnerablePhase();
  void ChangePhase(Phase newPhase);

  void SetFacePlayer(bool value);
  /// Hides the HUD too.
  void LockInput();
  /// Ends the zoom too.
  void UnlockInput();
  void ZoomIn();
  /// For the movement calculation of a turn in which it keeps its cell.
  void StayPut();

  Phase currentPhase_ = Phase::MINION;
  Phase previousPhase_ = Phase::MINION;
  int currentCycle_ = 0;
  int numCycles_ = 0;
  /// The next cycle begins when this turn ends.
  bool cycleOver_ = false;
  /// The kind of flash that a wound causes.
  std::string flashScreenParams_;

 private:
  void CheckVulnerablePhase();
  Engine::Routine SetupAndHideDoorIcons();
  void ShowDoorIcons();

  /// Otherwise the last cycle repeats.
  bool loopCycles_ = true;
  Engine::Handle<BossHealthGFX> healthGFXController_;
  std::vector<Engine::Handle<Engine::Object>> doors_;
};

}  // namespace Drov::inline Enemy
