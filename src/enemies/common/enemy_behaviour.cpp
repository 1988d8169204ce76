/*
 * Sets an enemy up and puts it into a known state. Awake gathers the parts, effects and clip
 * lengths that the turn, damage and death code relies on; WakeUp clears whatever a turn has left
 * pending; and Assemble lays the saved cell, health and active flag over that. Assemble needs
 * Awake to have run, since it compares with maxHealth_ and uses the health row.
 */
#include "enemies/common/enemy_behaviour.h"

#include "core/assets/asset_bundle_manager.h"
#include "enemies/common/enemy_health_counter.h"
#include "enemies/common/face_player_script.h"
#include "engine/render/effects/particle_system.h"
#include "presentation/sorting/multi_part_layer_arranger.h"

namespace Drov::inline Enemy {
namespace {

/// Seconds for a whole turn's walk, however many cells that is.
constexpr float kWalkTime = 0.3f;

}  // namespace

void EnemyBehaviour::Describe(Engine::Fields<EnemyBehaviour>& fields) {
  fields.Inherit<AnimatedEntity>()
      .Add("isAgressive", &EnemyBehaviour::isAgressive_)
      .Add("healthPoints", &EnemyBehaviour::healthPoints_)
      .Add("damage", &EnemyBehaviour::damage_)
      .Add("speed", &EnemyBehaviour::speed_)
      .Add("range", &EnemyBehaviour::range_)
      .Add("hasShield", &EnemyBehaviour::hasShield_)
      .Add("castShieldOnStart", &EnemyBehaviour::castShieldOnStart_)
      .Add("shieldMain", &EnemyBehaviour::shieldMain_)
      .Add("shieldHitGFX", &EnemyBehaviour::shieldHitGFX_)
      .Add("shieldSlowdown", &EnemyBehaviour::shieldSlowdown_)
      .Add("hideHealthCounterDelay", &EnemyBehaviour::hideHealthCounterDelay_)
      .Add("lowHealthBlinkPeriod", &EnemyBehaviour::lowHealthBlinkPeriod_)
      .Add("onDamageBlinkPeriod", &EnemyBehaviour::onDamageBlinkPeriod_)
      .Add("takeDmgAudio", &EnemyBehaviour::takeDmgAudio_)
      .Add("attackAudio", &EnemyBehaviour::attackAudio_)
      .Add("deathAudio", &EnemyBehaviour::deathAudio_)
      .Add("ashpileAudio", &EnemyBehaviour::ashpileAudio_)
      .Add("loseShieldAudio", &EnemyBehaviour::loseShieldAudio_)
      .Add("keepCorpseAfterDeath", &EnemyBehaviour::keepCorpseAfterDeath_)
      .Add("deathParticle", &EnemyBehaviour::deathParticle_)
      .Add("stunAnimation", &EnemyBehaviour::stunAnimation_)
      .Add("hitGFX", &EnemyBehaviour::hitGFX_);
}

void EnemyBehaviour::Awake() {
  AnimatedEntity::Awake();
  // Ahead of WakeUp, which refills healthPoints_ from maxHealth_; still at its default, that would
  // leave the enemy with 0 health.
  maxHealth_ = healthPoints_;
  WakeUp();

  // Added where it is missing, as RearrangeOrder and the sprite loops use it unchecked.
  checkLayerPlayer_ = Self()->Get<MultiPartLayerArranger>();
  if (!checkLayerPlayer_) checkLayerPlayer_ = Self()->Add<MultiPartLayerArranger>();
  checkLayerPlayer_->GetBodyParts();  // Ahead of the effects, which are no part of the body.
  ashpileInstance_ = AssetBundleManager::AshpilePrefab.InstantiateInactive(Self());
  if (Self()->Find("character")) SetUpCharacter();
  if (castShieldOnStart_) GainShield();

  // Looks among inactive children too, since the row may be switched off. It starts hidden and
  // appears once there is damage to show.
  healthCounter_ = Self()->GetInChildren<EnemyHealthCounter>(Engine::Include::Inactive);
  if (healthCounter_) {
    healthCounter_->Setup(maxHealth_);
    healthCounter_->Hide(false);
  }
  // A speed of 3 gives 0.1 seconds a cell; a speed of 0 keeps movTime_ at 0 instead of dividing by
  // it.
  if (speed_ > 0) movTime_ = kWalkTime / static_cast<float>(speed_);
}

void EnemyBehaviour::SetUpCharacter() {
  if (const Engine::Animator* animator = GetAnimator()) {
    const std::vector<float> deaths = animator->ClipLengths("death");
    // With no death clip the length stays 0, and DeactivateEnemy goes straight to the ashpile.
    if (!deaths.empty()) deathAnimationLength_ = deaths.front();
    SetAttackDelay();
  }
  if (stunAnimation_) stunAnimator_ = stunAnimation_->Get<Engine::Animator>();
  slashObject_ = AssetBundleManager::SlashPrefab.Instantiate(Self(), Self()->Position());
}

void EnemyBehaviour::SetAttackDelay() {
  const std::vector<float> attacks = GetAnimator()->ClipLengths("attack");
  // WaitForHitAnimation adds this to the shared delay; without an attack clip it stays 0, and the
  // next attacker does not wait for this one.
  if (!attacks.empty()) attackDelay_ = attacks.back();
}

void EnemyBehaviour::Start() {
  AnimatedEntity::Start();
  RearrangeOrder();
}

void EnemyBehaviour::Update() {
  // Standing enemies keep the order they were last given.
  if (isMoving_) RearrangeOrder();
}

// Leaves the cell, the active flag and the shield as they are; GainShield is what brings a lost
// shield back.
void EnemyBehaviour::WakeUp() {
  StopAnimation(AnimatorMap::Bool::RESSURECT);
  StopAnimation(AnimatorMap::Bool::DEATH);
  stopNextTurn_ = isMoving_ = isAttacking_ = willHitPlayer_ = false;
  isColliding_ = true;
  healthPoints_ = maxHealth_;
  damageToTake_ = 0;
  willDie_ = willLoseShield_ = isTakingReturnDamage_ = false;
  willTakeDamage_ = willStun_ = willTakeOmni_ = false;
  SetFacesHero(true);
  if (healthCounter_) healthCounter_->UpdateHealth(healthPoints_);
}

void EnemyBehaviour::Assemble(GridPosition pos, bool isActive, int currentLife) {
  SetCurrentPosition(pos);
  SetNextPosition(pos);
  healthPoints_ = currentLife;
  SetIsActive(isActive);
  if (!isActive) {
    DeactivateEnemy(true);
  } else if (healthCounter_ && currentLife > 0 && currentLife < maxHealth_) {
    // The row appears only for a wounded enemy: 2 of 4 shows it, 4 of 4 leaves it hidden.
    healthCounter_->UpdateHealth(currentLife);
    healthCounter_->Show();
  }
  if (IsOnLastHealthPoint() && Name().find("DUMMY") == std::string::npos) TintSprite();
}

EnemyHealthCounter* EnemyBehaviour::HealthCounter() const { return healthCounter_; }

void EnemyBehaviour::ClearHealthCounter() {
  if (healthCounter_) healthCounter_->Clear();
}

MultiPartLayerArranger* EnemyBehaviour::CheckLayerPlayer() const { return checkLayerPlayer_; }

void EnemyBehaviour::RearrangeOrder() {
  checkLayerPlayer_->ChangeLayerWithOffset(MultiPartLayerArranger::kStandingOffset, true);
}

void EnemyBehaviour::SetFacesHero(bool faces) {
  if (auto* facing = Self()->Get<FacePlayerScript>()) facing->SetEnabled(faces);
}

}  // namespace Drov::inline Enemy
