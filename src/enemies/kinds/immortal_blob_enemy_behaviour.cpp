/*
 * A killed enemy stays in its cell as a body and rises after a count of turns.
 * `OnEnemiesCalculationReady` keeps the count and marks the body to rise, `OnTurnEnd` starts the
 * comeback clip, and `Event1` wakes it and reports it ready. `FinishTurn` cuts the last two steps
 * short.
 */
#include "enemies/kinds/immortal_blob_enemy_behaviour.h"

#include "core/scenes/shortcuts.h"
#include "enemies/roster/enemies_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Enemy {

void ImmortalBlobEnemyBehaviour::Describe(Engine::Fields<ImmortalBlobEnemyBehaviour>& fields) {
  fields.Inherit<EnemyBehaviour>().Add("turnsToRessurect",
                                       &ImmortalBlobEnemyBehaviour::turnsToRessurect_);
}

void ImmortalBlobEnemyBehaviour::ResolveDamageCalculation(AttackType attackType, int dmgValue,
                                                          bool stun, bool /*countIfKilled*/) {
  // The caller's `countIfKilled` is dropped, as this enemy can die more than once.
  EnemyBehaviour::ResolveDamageCalculation(attackType, dmgValue, stun, false);
}

/// It stays active, so that the roster goes on giving it turns to count.
void ImmortalBlobEnemyBehaviour::Kill() {
  EnemyBehaviour::Kill();
  // Set after the base call, so that active is the final state whatever that call left.
  SetIsActive(true);
  LieDead();
}

void ImmortalBlobEnemyBehaviour::Assemble(GridPosition pos, bool isActive, int currentLife) {
  EnemyBehaviour::Assemble(pos, isActive, currentLife);
  if (currentLife > 0) return;
  LieDead();
  PlayAnimation(AnimatorMap::Bool::DEATH);
  SetAnimation(AnimatorMap::Bool::DEATH, 1);
}

void ImmortalBlobEnemyBehaviour::LieDead() {
  dead_ = stopNextTurn_ = willDie_ = true;
  isColliding_ = false;
}

Engine::Routine ImmortalBlobEnemyBehaviour::ResolveMovementCalculation() {
  // A body asks for no path and keeps its own cell, but it still has to report itself ready.
  if (dead_) {
    stopNextTurn_ = true;
    SetNextPosition(ObjectData()->position);
    ReportReady();
  } else {
    co_await EnemyBehaviour::ResolveMovementCalculation();
  }
}

void ImmortalBlobEnemyBehaviour::OnEnemiesCalculationReady() {
  // The count goes up before the cell is tested, so it runs on while something stands there. With
  // 3 turns to wait, counts 1 and 2 return; at 3 the body rises if its cell is free, or else tries
  // again at 4.
  if (!dead_ || ++turnCounter_ < turnsToRessurect_ || !IsCellFree()) return;
  turnCounter_ = 0;
  willRessurect_ = isColliding_ = true;
}

bool ImmortalBlobEnemyBehaviour::IsCellFree() const {
  const EnemiesManager& roster = *EnemiesManager::Instance();
  return !roster.HasEnemy(this) && !roster.HasBlock(NextPosition()) &&
         Hero()->NextPosition() != NextPosition();
}

void ImmortalBlobEnemyBehaviour::OnTurnEnd() {
  DisableStun();
  // The ready report is left to `Event1` here, so it comes only when the clip has ended.
  if (willRessurect_) {
    Ressurrect();
  } else {
    ReportReady();
  }
}

void ImmortalBlobEnemyBehaviour::Ressurrect() {
  PlayAnimation(AnimatorMap::Bool::RESSURECT);
  dead_ = willRessurect_ = false;
  ressurrecting_ = true;
}

void ImmortalBlobEnemyBehaviour::Event1() {
  WakeUp();
  ReportReady();
  ressurrecting_ = false;
}

void ImmortalBlobEnemyBehaviour::FinishTurn() {
  EnemyBehaviour::FinishTurn();
  if (!willRessurect_ && !ressurrecting_) return;
  dead_ = willRessurect_ = ressurrecting_ = false;
  WakeUp();
  SetAnimation(AnimatorMap::State::IDLE, 0);
}

}  // namespace Drov::inline Enemy
