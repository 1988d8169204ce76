/*
 * Carries an enemy's attack from the mark to the blow. CheckHitPlayer marks the hit and locks the
 * input, ResolveAttack checks the reach again and queues the clip, and the clip calls
 * VisualHitPlayer and FinishEnemyAttack. The steps are joined by willHitPlayer_, so a stun that
 * clears it in between turns the blow into nothing.
 */
#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "core/utils/utils_functions.h"
#include "enemies/common/enemy_behaviour.h"
#include "map/camera/letterbox_manager.h"
#include "presentation/input/input_locker.h"
#include "presentation/sorting/multi_part_layer_arranger.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Enemy {

bool EnemyBehaviour::CanReachHero() const {
  const GridPosition hero = Hero()->NextPosition();
  return UtilsFunctions::IsAlignedInsideRange(NextPosition(), hero, range_) &&
         !Grid().HasObstacleBetweenTarget(NextPosition(), hero);
}

void EnemyBehaviour::CheckHitPlayer() {
  if (willDie_ || willStun_ || stopNextTurn_ || !isAgressive_ || !CanReachHero()) return;
  checkLayerPlayer_->BringToFront();
  Hero()->CheckLayerPlayer()->ChangeLayerWithOffset(0, true);
  InputLocker::LockInput();
  willHitPlayer_ = true;
}

void EnemyBehaviour::ResolveAttack() {
  if (!IsActive() || isAttacking_ || willStun_ || stopNextTurn_ || !willHitPlayer_) return;
  if (!Hero()->IsAlive()) return;
  if (CanReachHero()) {
    StartAttack();
    LetterboxManager::Instance()->ShowLetterbox();
  } else {
    willHitPlayer_ = false;
  }
}

void EnemyBehaviour::StartAttack() {
  if (NextPosition().y == Hero()->NextPosition().y) {
    checkLayerPlayer_->BringToFront();
    Hero()->CheckLayerPlayer()->ChangeLayerWithOffset(0, false);
  }
  isAttacking_ = true;
  Engine::Scheduler::Run(this, WaitForHitAnimation());
}

Engine::Routine EnemyBehaviour::WaitForHitAnimation() {
  const float waitTime = GameGlobalVariables::attackDelay;
  // Attackers queue up on this shared delay: from 0, with clips of 0.5 and 0.7 seconds, the first
  // starts at once, the second after 0.5, and the delay stands at 1.2.
  GameGlobalVariables::attackDelay += attackDelay_;
  co_await Engine::Seconds(waitTime);
  if (Hero()->IsAlive()) PlayAnimation(AnimatorMap::Bool::ATTACK);
}

void EnemyBehaviour::VisualHitPlayer() {
  if (!willHitPlayer_) return;
  PlayRandomSound(attackAudio_);
  Hero()->TakeDamage(damage_, true, this);
}

void EnemyBehaviour::FinishEnemyAttack() {
  StopAnimation(AnimatorMap::Bool::ATTACK);
  willHitPlayer_ = false;
  // Gives back only what a started attack has added, as FinishEnemyHit and Kill also come here
  // with no attack running.
  if (IsActive() && isAttacking_) GameGlobalVariables::attackDelay -= attackDelay_;
  isAttacking_ = false;
}

}  // namespace Drov::inline Enemy
