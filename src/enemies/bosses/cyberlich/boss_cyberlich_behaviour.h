#pragma once

#include "enemies/bosses/frame/sound_loop.h"
#include "enemies/bosses/frame/summoner_boss_behaviour.h"

namespace Drov::inline Enemy {

/// Baron Voltbone. Untouchable while his minions fight, he leaves his place once they are gone,
/// until a slash sends him back for the next cycle. At low health he fights in person.
class BossCyberlichBehaviour : public SummonerBossBehaviour {
 public:
  using CyberlichCycle = BossCycle;

  static void Describe(Engine::Fields<BossCyberlichBehaviour>& fields);

  void CheckData() override { CheckCycles(bossCycles_); }
  void Start() override;
  void OnDisable() override;

  /// The minions appear.
  void Event1() override;
  /// The sounds of his waiting, and of his fright.
  void Event2() override { loopAudio_.Play(idleTableAudio_); }
  void Event3() override { loopAudio_.Play(vulnerableAudio_); }

  Engine::Routine ResolveMovementCalculation() override;
  void ResolveDamageCalculation(AttackType attackType, int dmgValue, bool stun,
                                bool countIfKilled) override;
  void TakeDamage(int damageValue, AttackType attackType, bool stun) override;
  void FinishEnemyHitSlash() override;
  void OnVulnerableReady() override;

  void SetFinalPhaseLifeCap(int health) { finalPhaseLifeCap_ = health; }

 protected:
  void DoVulnerablePhase() override;
  void OnPostTeleportEvent() override;

 private:
  GridPosition VulnerableCell() const;
  Engine::Tween MoveToPos(GridPosition pos);
  void OnCompletePosMovement();
  void DoFinalPhase();

  /// From his place to where he can be hit.
  Engine::Vec2 invulPhaseDeltaMovement_{0, 1};
  /// On that way, as a share of his walking speed.
  float summonPhaseMoveSpeed_ = 0.7f;
  int finalPhaseLifeCap_ = 2;
  Sounds vulnerableAudio_;
  Sounds idleTableAudio_;
  /// The last one is the final phase's.
  std::vector<CyberlichCycle> bossCycles_;

  GridPosition normalPos_;
  GridPosition vulnerablePos_;
  SoundLoop loopAudio_;
};

}  // namespace Drov::inline Enemy
