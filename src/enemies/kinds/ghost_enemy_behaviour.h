#pragma once

#include "enemies/common/enemy_behaviour.h"

namespace Drov::inline Enemy {

/// Dodges the sword. Everything else hurts it.
class GhostEnemyBehaviour : public EnemyBehaviour {
 public:
  static void Describe(Engine::Fields<GhostEnemyBehaviour>& fields);

  void ResolveDamageCalculation(AttackType attackType, int dmgValue, bool stun,
                                bool countIfKilled) override;
  void VisualHitPlayer() override;
  /// Ends the dodge too.
  void FinishEnemyHit() override;

 private:
  /// Timed for the moment the hero passes.
  void DoDodge();
  Engine::Routine WaitAndPlayDodgeAnim(float waitTime);

  SlowdownData slowdown_;
  Sounds dodgeAudios_;
  /// Cells ahead of the hero at which it starts.
  int timerOffset_ = 2;
};

}  // namespace Drov::inline Enemy
