// The hero's hearts, shield, wounds and death.

#include "core/save/game_save.h"
#include "core/save/save_load_manager.h"
#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "core/utils/utils_functions.h"
#include "enemies/common/enemy_behaviour.h"
#include "enemies/roster/enemies_manager.h"
#include "map/missions/missions_manager.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/screens/director/director.h"
#include "presentation/sorting/multi_part_layer_arranger.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"
#include "turn/hero/player_health_gfx.h"
#include "turn/skills/passive_skills.h"
#include "turn/skills/skills_manager.h"

namespace Drov::inline Player {
namespace {

/// Seconds of the death clip before the defeat screen covers it.
constexpr float kDefeatDelay = 1.1f;

}  // namespace

void PlayerController::SetLives(int lifeCount) {
  Hud().SetLives(lifeCount);
  healthPoints_ = lifeCount;
}

void PlayerController::AddLife(int value) {
  for (; value > 0 && healthPoints_ < GameGlobalVariables::maxHealth; --value) {
    ++healthPoints_;
    Hud().AddLife();
  }
}

void PlayerController::RemoveLife(int damage) {
  for (; damage > 0; --damage) {
    --healthPoints_;
    Hud().RemoveLife();
  }
}

void PlayerController::TakeDamage(int damage, bool /*blink*/, EnemyBehaviour* enemy) {
  if (enemy) {
    if (enemy->CurrentPosition().y == CurrentPosition().y) TurnTowardsEntity(enemy);
    lastAttackerEnemy_ = enemy;
  }
  const bool shielded = Grid().HasSword() && HasShield();
  if (shielded) {
    LoseShield();
    damage = 0;
  } else if (!Grid().HasSword()) {
    damage = healthPoints_;
  }
  if (healthPoints_ < 0) return;

  SetCurrentPosition(NextPosition());
  for (EnemyBehaviour* target : std::exchange(enemiesToTakeOmni_, {})) {
    if (target) target->CallOffPunch(omniDamage_);
  }
  if (damage > 0) SufferDamage(damage);
  if (!shielded) CheckReturnDamage();
  ResetBuffer();
}

void PlayerController::SufferDamage(int damage) {
  MissionsManager::Instance().PlayerDamaged = true;
  OnPlayerTakeDamage.Raise();
  RemoveLife(damage);
  Engine::Scheduler::Run(this, DoBlinks(numBlinksOnHit_, blinkTime_));
  if (healthGFXController_)
    healthGFXController_->SpawnDamageHeartsGFX(healthPoints_ + damage, damage);
  Hud().ClearHUD();
  ShowFlash(DirectorMap::Params::DAMAGE);

  if (healthPoints_ <= 0) {
    DoDie();
  } else {
    isTakingDamage_ = true;
    PlayAnimation(AnimatorMap::Bool::HIT);
  }
  PlayDamageSound();
}

void PlayerController::PlayDamageSound() const {
  PlayRandomSound(isAlive_ ? takeDmgAudio_ : deathAudio_);
}

void PlayerController::FinishPlayerHit() {
  StopAnimation(AnimatorMap::Bool::HIT);
  isTakingDamage_ = false;
}

Engine::Routine PlayerController::DoBlinks(int numBlinks, float seconds) {
  for (int half = 0; half < 2 * numBlinks; ++half) {
    for (const BODY_PART& part : CheckLayerPlayer()->GetListBody()) {
      if (part.BodyPart) part.BodyPart->SetFlash(half % 2 == 0 ? 1 : 0);
    }
    co_await Engine::Seconds(seconds);
  }
  if (!childTransform_) co_return;
  for (Engine::Object* part : childTransform_->Children()) part->SetActive(true);
}

void PlayerController::DoDie() {
  isAlive_ = false;
  if (isMoving_) StopAnimation(AnimatorMap::Bool::MOVE);
  Engine::Scheduler::Run(this, ShowDefeatScreenOnceFree());
  PlayAnimation(AnimatorMap::Bool::DEATH);

  const bool firstDeath = !std::exchange(MissionsManager::Instance().PlayerDead, true);
  Grid().RemoveKey();
  Grid().RemoveSword();
  MissionsManager::CheckpointInstance().PlayerDead = true;
  InteractionsManager::SaveMissionCheckpoint(false);
  isTakingDamage_ = false;
  if (firstDeath) SaveLoadManager::Instance()->Load(AfterLoadSavePersistentMissionStats);
  OnPlayerDeath.Raise();
}

void PlayerController::ShowDefeatScreen() { Director::ShowOverlay(DirectorMap::DEFEAT); }

/// An overlay opened meanwhile (the map or the pause, even in the very frame the screen is due)
/// closes by hiding whatever the slot holds then, which would take the defeat screen with it.
/// A flash is no such overlay: showing the screen ends it.
Engine::Routine PlayerController::ShowDefeatScreenOnceFree() {
  co_await Engine::Seconds(kDefeatDelay);
  const auto busy = [] {
    const ScreenBehaviour* overlay = Director::Overlay();
    return overlay && overlay->Self()->Name() != DirectorMap::FLASH_SCREEN;
  };
  while (busy()) co_await Engine::NextFrame();
  // A retry from the pause menu has brought the hero back meanwhile.
  if (isAlive_) co_return;
  ShowDefeatScreen();
}

/// Stores the death at once, so that quitting does not undo it.
void PlayerController::AfterLoadSavePersistentMissionStats(GameSave save) {
  InteractionsManager::UpdatePersistentMissionStats();
  save.MissionStats = GameSave::CurrentGame().MissionStats;
  SaveLoadManager::Instance()->Save(save);
}

void PlayerController::InitShield() {
  Show(shieldMain_, false);
  Show(shieldHitGFX_, false);
}

void PlayerController::GainShield() {
  Show(shieldMain_, true);
  Show(shieldHitGFX_, false);
}

void PlayerController::LoseShield() {
  Show(shieldMain_, false);
  Show(shieldHitGFX_, true);
  PlayRandomSound(loseShieldAudio_);
  GameTime::DoSlowdown(shieldSlowdown_);
}

bool PlayerController::HasShield() const { return shieldMain_ && shieldMain_->ActiveSelf(); }

/// An attacker that has died since it struck, as a blob lies dead and yet in play, takes nothing:
/// it would be marked for a hit that never lands, and the enemies' attacks would wait for it.
void PlayerController::CheckReturnDamage() {
  EnemyBehaviour* attacker = lastAttackerEnemy_;
  SkillsManager& skills = *SkillsManager::Instance();
  if (!attacker || attacker->HealthPoints() <= 0 ||
      !skills.ContainsPlayerSkill(SkillMap::RETURN_DMG) || !attacker->IsMelee() ||
      !UtilsFunctions::IsTileAdjacent(attacker->CurrentPosition(), CurrentPosition())) {
    return;
  }
  attacker->SetReturnDamage();
  skills.CastSkill(SkillMap::RETURN_DMG);
}

void PlayerController::CheckRegenBonusSkill() const {
  if (healthPoints_ >= GameGlobalVariables::maxHealth) return;
  SkillsManager& skills = *SkillsManager::Instance();
  const auto* regen = dynamic_cast<RegenPlayerSkill*>(skills.RetrievePlayerScript(SkillMap::REGEN));
  if (regen && EnemiesManager::Instance()->EnemiesKilledThisTurn() >= regen->EnemyMinKills()) {
    skills.CastSkill(SkillMap::REGEN);
  }
}

}  // namespace Drov::inline Player
