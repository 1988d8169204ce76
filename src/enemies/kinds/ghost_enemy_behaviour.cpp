/*
 * A slash becomes a timed dodge, while other attacks go through the base damage calculation. The
 * slash branch starts a coroutine that waits for the hero to come near, then plays the sound and
 * the dodge clip and slows time. Input is locked and the letterbox shown without waiting for that
 * delay.
 */
#include "enemies/kinds/ghost_enemy_behaviour.h"

#include "core/scenes/shortcuts.h"
#include "map/camera/letterbox_manager.h"
#include "presentation/input/input_locker.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Enemy {

void GhostEnemyBehaviour::Describe(Engine::Fields<GhostEnemyBehaviour>& fields) {
  fields.Inherit<EnemyBehaviour>()
      .Add("slowdown", &GhostEnemyBehaviour::slowdown_)
      .Add("dodgeAudios", &GhostEnemyBehaviour::dodgeAudios_)
      .Add("timerOffset", &GhostEnemyBehaviour::timerOffset_);
}

void GhostEnemyBehaviour::ResolveDamageCalculation(AttackType attackType, int dmgValue, bool stun,
                                                   bool countIfKilled) {
  if (attackType != AttackType::SLASH) {
    EnemyBehaviour::ResolveDamageCalculation(attackType, dmgValue, stun, countIfKilled);
    return;
  }
  DoDodge();
  InputLocker::LockInput();
  LetterboxManager::Instance()->ShowLetterbox();
}

void GhostEnemyBehaviour::DoDodge() {
  const float distance = Engine::Distance(Hero()->CurrentPosition().ToVector(), Self()->Position());
  // `DamageTime` is taken as the time for one cell. With the hero 5 cells away and an offset of 2,
  // the wait is three times `DamageTime`; at exactly 2 cells it is zero.
  const float delay = Hero()->DamageTime() * (distance - static_cast<float>(timerOffset_));
  Engine::Scheduler::Run(this, WaitAndPlayDodgeAnim(delay));
}

Engine::Routine GhostEnemyBehaviour::WaitAndPlayDodgeAnim(float waitTime) {
  co_await Engine::Seconds(waitTime);
  PlayRandomSound(dodgeAudios_);
  PlayAnimation(AnimatorMap::Bool::DODGE);
  GameTime::DoSlowdown(slowdown_);
}

/// A dodge must not call off its attack, but a real hit has to end like anyone's: the turn waits
/// for that when the damage was returned.
void GhostEnemyBehaviour::FinishEnemyHit() {
  StopAnimation(AnimatorMap::Bool::DODGE);
  if (GetAnimationBool(AnimatorMap::Bool::HIT)) EnemyBehaviour::FinishEnemyHit();
}

void GhostEnemyBehaviour::VisualHitPlayer() { Hero()->TakeDamage(damage_, true, this); }

}  // namespace Drov::inline Enemy
