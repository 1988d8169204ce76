#pragma once

#include "enemies/bosses/frame/boss_countdown.h"
#include "enemies/bosses/frame/damage_triggers.h"
#include "enemies/bosses/frame/summoner_boss_behaviour.h"

namespace Drov::inline Sound {
class BossFinalThemeSource;
}

namespace Drov::inline Enemy {

/// The Moth Mother. She summons minions, or switches that must all be on before her countdown sets
/// the floor on fire. After either, a floor trigger on the left and then one on the right hurt her.
class BossFinalBehaviour : public SummonerBossBehaviour {
 public:
  static constexpr int TURNS_TO_ACTIVATE_SWITCHES = 10;

  static void Describe(Engine::Fields<BossFinalBehaviour>& fields);

  void CheckData() override { CheckCycles(minionCycle_); }
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  /// The minions appear.
  void Event1() override;
  Engine::Routine ResolveMovementCalculation() override;
  void ResolveAttack() override;
  void TakeDamage(int damageValue, AttackType attackType, bool stun) override;
  void FinishEnemyHit() override;
  void FinishDeath() override;

  void SetTriggers(InteractionTriggerManager* first, InteractionTriggerManager* last);

 protected:
  void DoVulnerablePhase() override;

 private:
  using Objects = std::vector<Engine::Handle<Engine::Object>>;

  const Minions& CurrentMinions() const { return minionCycle_[currentCycle_].minions; }
  void AfterMinionsSpawned() { countdown_.Rewind(); }
  void AfterSummonSwitchesAnimation();
  void SetFloorOnFire();
  void BurnHero();
  static void RemoveSpawnedObjects();
  void StopThemeLayer();

  void FindDamageTriggers();
  void SetTriggerOnSwitch(InteractionTriggerManager* newTrigger);
  void OnFirstDamageTrigger();
  void OnLastDamageTrigger();
  void DisableFirstDamageTrigger() const { firstDamageTriggers_.Disable(); }
  /// Both halves' indicators start afresh.
  void DisableLastDamageTrigger() const;

  /// The boxes mark the cells of the coming switches and turrets.
  void ActivateTargetPolygonBoxes();
  void SetTargetPolygonBoxesActive(bool active);

  int interactionDamage_ = 1;
  /// Seconds from the first spark to the hero's burn.
  float playerExplosionDamageDelay_ = 1.9f;
  std::vector<BossCycle> minionCycle_;

  Engine::Handle<BossFinalThemeSource> bossLayerThemeSource_;
  BossCountdown countdown_{TURNS_TO_ACTIVATE_SWITCHES};
  Objects polygonBoxes_;
  Objects cycleTargetPolygonBoxes_;
  DamageTriggers firstDamageTriggers_;
  DamageTriggers lastDamageTriggers_;
};

/// In her room: names the two triggers that the fight begins with.
class BossFinalTriggersHandler : public Engine::Component {
 public:
  static void Describe(Engine::Fields<BossFinalTriggersHandler>& fields);

  void Start() override;

 private:
  Engine::Handle<InteractionTriggerManager> defaultFirstTrigger_;
  Engine::Handle<InteractionTriggerManager> defaultLastTrigger_;
};

}  // namespace Drov::inline Enemy
