/*
 * Takes a hit in two halves. ResolveDamageCalculation adds the blow to damageToTake_ and settles
 * ahead of time whether the shield breaks, a stun follows or the enemy dies; TakeDamage later
 * moves the damage from there into healthPoints_ and starts the blinks, the sounds and the health
 * row. DoBlinks is where an enemy with no health left is killed. CallOffPunch takes back a first
 * half whose second will not come, and the clips' ends clear the remaining flags.
 */
#include "core/scenes/shortcuts.h"
#include "enemies/common/enemy_behaviour.h"
#include "enemies/common/enemy_health_counter.h"
#include "enemies/roster/enemies_manager.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "map/camera/letterbox_manager.h"
#include "presentation/sorting/multi_part_layer_arranger.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Enemy {
namespace {

using Flag = AnimatorMap::Bool;

/// Draws the hero over everyone else of the row while blows are traded.
constexpr int kHeroFightingOffset = 400;
constexpr Engine::Color kLowHealthRed{1, 0.3f, 0.3f, 1};

}  // namespace

template <class Function>
void EnemyBehaviour::ForEachBodySprite(Function function) {
  for (const BODY_PART& part : checkLayerPlayer_->GetListBody()) {
    if (auto* sprite = dynamic_cast<Engine::SpriteRenderer*>(part.BodyPart.Get())) {
      function(*sprite);
    }
  }
}

void EnemyBehaviour::ResolveDamageCalculation(AttackType attackType, int dmgValue, bool stun,
                                              bool countIfKilled) {
  if (isMoving_) FinishTurn();
  willTakeDamage_ = true;
  // The shield takes one blow whole, its stun included, and willLoseShield_ lets the next one
  // through: with 2 health, blows of 1 and 2 leave 0 and then 2 to take, which kills.
  if (shieldActive_ && !willLoseShield_) {
    willLoseShield_ = true;
    LetterboxManager::Instance()->ShowLetterbox();
    stun = false;
    dmgValue = 0;
  }
  if (attackType == AttackType::OMNI) willTakeOmni_ = true;
  lastAttackType_ = attackType;
  willStun_ = stun;
  damageToTake_ += dmgValue;
  Hero()->SetLayerOffset(kHeroFightingOffset);
  if (stun) willHitPlayer_ = false;

  // Counts all that is pending: at 3 health, blows of 2 and 1 kill together. The cell is given up
  // here, before the enemy is seen to fall.
  if (healthPoints_ - damageToTake_ <= 0) {
    isColliding_ = false;
    willDie_ = true;
    Grid().UpdateDoorOnEnemyDeath();
    EnemiesManager& roster = *EnemiesManager::Instance();
    if (countIfKilled) roster.SetEnemiesKilledThisTurn(roster.EnemiesKilledThisTurn() + 1);
  }
  AddToDamageList(attackType);
}

void EnemyBehaviour::CallOffPunch(int dmgValue) {
  if (healthPoints_ <= 0) return;
  damageToTake_ = std::max(0, damageToTake_ - dmgValue);
  willTakeDamage_ = damageToTake_ > 0;
  willStun_ = willTakeOmni_ = false;
  if (shieldActive_) willLoseShield_ = false;
  // At 3 health with 3 pending, a punch of 1 called off leaves 2, so it lives and holds its cell
  // again.
  willDie_ = damageToTake_ >= healthPoints_;
  isColliding_ = !willDie_;
}

void EnemyBehaviour::AddToDamageList(AttackType type) {
  if (type == AttackType::SLASH) Hero()->AddEnemyToSlashList(this);
  if (type == AttackType::OMNI) Hero()->AddEnemyToOmniList(this);
}

void EnemyBehaviour::TakeDamage(int damageValue, AttackType attackType, bool stun) {
  if (!IsActive() || healthPoints_ <= 0) return;
  if (shieldActive_) {
    LoseShield();
    // Matches the calculation, which added nothing for this blow, so nothing is taken off
    // damageToTake_ either.
    damageValue = 0;
  } else if (hitGFX_) {
    hitGFX_->Play();
  }
  healthPoints_ -= damageValue;
  damageToTake_ -= damageValue;
  if (stun) {
    // Takes the calculated answer and not the argument: a stun that the shield has swallowed is
    // false in willStun_.
    stopNextTurn_ = willStun_;
    willStun_ = willTakeOmni_ = false;
  }
  if (damageValue > 0) ShowDamage(damageValue, attackType, stun);
  willTakeDamage_ = damageToTake_ > 0;
  if (stopNextTurn_) willHitPlayer_ = false;
}

void EnemyBehaviour::ShowDamage(int damageValue, AttackType attackType, bool stun) {
  if (healthCounter_) {
    healthCounter_->Show();  // First, or the row would put out the effects that it is given.
    healthCounter_->RemoveCounter(damageValue);
  }
  StartRoutine(DoBlinks(totalBlinks_, onDamageBlinkPeriod_, healthPoints_ > 0, attackType, stun));
  if (healthPoints_ > 0) {
    PlayRandomSound(takeDmgAudio_);
  } else if (healthCounter_) {
    Invoke([this] { healthCounter_->Hide(true); }, hideHealthCounterDelay_, "FadeSprite");
  }
}

Engine::Routine EnemyBehaviour::DoBlinks(int numBlinks, float seconds, bool playHitAnimation,
                                         AttackType attackType, bool stun) {
  // First, as Kill clears the active flag and so keeps a dead enemy from being shown stunned
  // below.
  if (healthPoints_ <= 0 && IsActive()) Kill();
  if (playHitAnimation) {
    PlayAnimation(attackType == AttackType::SLASH ? Flag::HIT_SLASH : Flag::HIT);
    // The hit clip takes over from the shield's, so what the shield clip's end would do is done
    // here.
    if (GetAnimationBool(Flag::SHIELD)) FinishEnemyShield();
  }
  if (slashObject_ && lastAttackType_ == AttackType::SLASH) {
    Grid().PlayParticleGFX(slashObject_, false);
  }
  if (IsActive() && stun) SetStunAnimation(Flag::STUN, true);

  // One blink is two steps, lit and unlit, at the defaults 0.05 seconds each.
  for (int i = 0; i < 2 * numBlinks; ++i) {
    ForEachBodySprite([i](Engine::Renderer& sprite) { sprite.SetFlash(i % 2 == 0 ? 1 : 0); });
    co_await Engine::Seconds(seconds);
  }
}

void EnemyBehaviour::FinishEnemyHit() {
  StopAnimation(Flag::HIT);
  // An attack that the hit has cut short gives back its share of the attack delay here.
  FinishEnemyAttack();
  isTakingReturnDamage_ = false;
  if (IsOnLastHealthPoint()) TintSprite();
}

void EnemyBehaviour::FinishEnemyHitSlash() {
  StopAnimation(Flag::HIT_SLASH);
  isTakingReturnDamage_ = false;
  if (IsOnLastHealthPoint()) TintSprite();
}

void EnemyBehaviour::TintSprite() {
  // Or two pulses would paint the same sprites.
  redPulse_.Stop();
  redPulse_ = Engine::Scheduler::Run(this, ChangeSpriteTint());
}

Engine::Routine EnemyBehaviour::ChangeSpriteTint() {
  co_await Engine::Seconds(onDamageBlinkPeriod_ * static_cast<float>(totalBlinks_));
  for (bool red = true;; red = !red) {
    // Once the health is no longer 1, this last pass paints the sprites white before the routine
    // ends.
    const Engine::Color tint = red && healthPoints_ == 1 ? kLowHealthRed : Engine::kWhite;
    ForEachBodySprite(
        [tint](Engine::Renderer& sprite) { sprite.SetTint(tint.WithAlpha(sprite.Alpha())); });
    if (healthPoints_ != 1) co_return;
    co_await Engine::Seconds(lowHealthBlinkPeriod_);
  }
}

void EnemyBehaviour::GainShield() {
  if (!hasShield_) return;
  if (shieldMain_) shieldMain_->SetActive(true);
  if (shieldHitGFX_) shieldHitGFX_->SetActive(false);
  shieldActive_ = true;
}

void EnemyBehaviour::LoseShield() {
  // Where the animator has no such parameter, there is no clip whose end could call
  // FinishEnemyShield.
  if (HasParameter(Flag::SHIELD)) {
    PlayAnimation(Flag::SHIELD);
  } else {
    FinishEnemyShield();
  }
  if (shieldMain_) shieldMain_->SetActive(false);
  if (shieldHitGFX_) {
    shieldHitGFX_->SetActive(true);
    Grid().PlayParticleGFX(shieldHitGFX_, true);
  }
  shieldActive_ = false;
  PlayRandomSound(loseShieldAudio_);
  GameTime::DoSlowdown(shieldSlowdown_);
}

void EnemyBehaviour::FinishEnemyShield() {
  StopAnimation(Flag::SHIELD);
  willLoseShield_ = isTakingReturnDamage_ = false;
}

void EnemyBehaviour::SetReturnDamage() {
  isTakingReturnDamage_ = true;
  resetStun_ = false;
}

void EnemyBehaviour::DisableStun() {
  SetStunAnimation(Flag::STUN, false);
  stopNextTurn_ = false;
}

void EnemyBehaviour::SetStunAnimation(AnimatorMap::Bool anim, bool animationState) {
  if (stunAnimator_) stunAnimator_->SetBool(Engine::LowerCaseName(anim), animationState);
}

}  // namespace Drov::inline Enemy
