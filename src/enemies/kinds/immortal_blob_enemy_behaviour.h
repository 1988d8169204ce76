#pragma once

#include "enemies/common/enemy_behaviour.h"

namespace Drov::inline Enemy {

/// Dies into a puddle, and rises from it some turns later, as soon as its cell is free.
class ImmortalBlobEnemyBehaviour : public EnemyBehaviour {
 public:
  static void Describe(Engine::Fields<ImmortalBlobEnemyBehaviour>& fields);

  /// The comeback clip has ended.
  void Event1() override;
  void Assemble(GridPosition pos, bool isActive, int currentLife) override;
  Engine::Routine ResolveMovementCalculation() override;
  void OnEnemiesCalculationReady() override;
  void OnTurnEnd() override;
  void FinishTurn() override;
  void ResolveDamageCalculation(AttackType attackType, int dmgValue, bool stun,
                                bool countIfKilled) override;
  void Kill() override;
  void FinishDeath() override {}

  void Ressurrect();
  /// Turns since its death.
  int TurnCounter() const { return turnCounter_; }
  void SetTurnCounter(int turns) { turnCounter_ = turns; }

 private:
  void LieDead();
  bool IsCellFree() const;

  int turnsToRessurect_ = 0;
  bool dead_ = false;
  /// At the end of this turn.
  bool willRessurect_ = false;
  bool ressurrecting_ = false;
  int turnCounter_ = 0;
};

}  // namespace Drov::inline Enemy
