/*
 * Moves a boss to another cell while its first child object is switched off, and builds on that a
 * boss that flees from a hit. Teleport() changes the cell at once and leaves the reappearance to
 * OnPostTeleportEvent(), which runs after a delay. In the defensive class TakeDamage() decides
 * whether the boss will flee, OnPostDamage() raises the blinking flag, FinishEnemyHit() teleports,
 * and BlinkSprites() drops the flag so that ReportAfterBlinking() can report the boss ready.
 */
#include "enemies/bosses/frame/teleporter_behaviour.h"

#include "core/scenes/shortcuts.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Enemy {

using Flag = AnimatorMap::Bool;

void TeleporterBehaviour::Describe(Engine::Fields<TeleporterBehaviour>& fields) {
  fields.Inherit<BossBehaviour>()
      .Add("minimumDistance", &TeleporterBehaviour::minimumDistance_)
      .Add("teleportBlinks", &TeleporterBehaviour::teleportBlinks_)
      .Add("teleportTimeDelay", &TeleporterBehaviour::teleportTimeDelay_)
      .Add("teleportAudio", &TeleporterBehaviour::teleportAudio_)
      .Add("teleportParticle", &TeleporterBehaviour::teleportParticle_);
}

void TeleporterBehaviour::Teleport(GridPosition newPos) {
  PlayRandomSound(teleportAudio_);
  Grid().PlayParticleGFX(teleportParticle_, false);
  Self()->Child(0)->SetActive(false);
  // Current position, next position and the grid's record change together, so the boss already
  // stands on the new cell while it is still hidden.
  SetCurrentPosition(newPos);
  SetNextPosition(newPos);
  Grid().MoveObject(ObjectData(), newPos);
  RearrangeOrder();
  isTeleporting_ = willHitPlayer_ = false;
  SetIsInvulnerable(false);
  Hero()->ResetBuffer();
  Invoke([this] { OnPostTeleportEvent(); }, teleportTimeDelay_);
}

void TeleporterBehaviour::OnPostTeleportEvent() {
  Self()->Child(0)->SetActive(true);
  for (const Flag flag : {Flag::HIT, Flag::DEATH, Flag::ATTACK, Flag::WALK}) StopAnimation(flag);
}

void DefensiveTeleporterBehaviour::ResolveDamageCalculation(AttackType attackType, int dmgValue,
                                                            bool stun, bool countIfKilled) {
  TeleporterBehaviour::ResolveDamageCalculation(attackType, dmgValue, stun, countIfKilled);
  // Set after the base has resolved the hit; Teleport() takes it off again.
  SetIsInvulnerable(true);
}

void DefensiveTeleporterBehaviour::TakeDamage(int damageValue, AttackType attackType, bool stun) {
  // With 3 health points, a damage of 2 gives true and a damage of 3 gives false, so a deadly hit
  // starts no blinking wait. It is set before the base call, which lowers the health it is
  // compared with.
  isTeleporting_ = damageValue < healthPoints_;
  TeleporterBehaviour::TakeDamage(damageValue, attackType, stun);
}

void DefensiveTeleporterBehaviour::Move() {
  isTeleporting_ ? EnemyBehaviour::Move(true) : EnemyBehaviour::Move();
}

void DefensiveTeleporterBehaviour::OnPostDamage() {
  // Raised before the routine starts: with the flag down, the routine's loop is skipped and it
  // reports ready at once.
  if (isTeleporting_) blinkingFromTeleport_ = true;
  StartRoutine(ReportAfterBlinking());
}

Engine::Routine DefensiveTeleporterBehaviour::ReportAfterBlinking() {
  while (blinkingFromTeleport_) co_await Engine::NextFrame();
  ReportReady();
}

void DefensiveTeleporterBehaviour::FinishEnemyHit() {
  TeleporterBehaviour::FinishEnemyHit();
  stopNextTurn_ = true;
  Teleport();
}

void DefensiveTeleporterBehaviour::OnPostTeleportEvent() {
  TeleporterBehaviour::OnPostTeleportEvent();
  StartRoutine(BlinkSprites(teleportBlinks_));
}

/// The hit locked the input; nothing else would give it back.
Engine::Routine DefensiveTeleporterBehaviour::BlinkSprites(int numBlinks) {
  co_await TeleporterBehaviour::BlinkSprites(numBlinks);
  blinkingFromTeleport_ = false;
  UnlockInput();
}

Engine::Routine DefensiveTeleporterBehaviour::DoBlinks(int numBlinks, float seconds,
                                                       bool playHitAnimation, AttackType attackType,
                                                       bool stun) {
  co_await TeleporterBehaviour::DoBlinks(numBlinks, seconds, playHitAnimation, attackType, stun);
  PlayAnimation(Flag::HIT);
  LockInput();
}

}  // namespace Drov::inline Enemy
