/*
 * Sets the hero up, runs its frame-by-frame input and puts it back in order for a new room or a
 * new try. OnEnable hooks the touch event and looks at the surroundings, Start fixes the health
 * limits and the HUD, and Update then feeds the input code. Clear and Restart reset only part of
 * the state each, so a new field that must not outlive a room or a try has to be added to the
 * right one.
 */
#include "turn/hero/player_controller.h"

#include "core/save/game_save.h"
#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "engine/render/effects/trail_renderer.h"
#include "map/level/map_controller.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/input/input_locker.h"
#include "presentation/input/input_manager.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_health_gfx.h"

namespace Drov::inline Player {

using Globals = GameGlobalVariables;

void PlayerController::Describe(Engine::Fields<PlayerController>& fields) {
  fields.Inherit<AnimatedEntity>()
      .Add("healthPoints", &PlayerController::healthPoints_)
      .Add("moveTime", &PlayerController::moveTime_)
      .Add("omniDamage", &PlayerController::omniDamage_)
      .Add("slashDamage", &PlayerController::slashDamage_)
      .Add("damageTime", &PlayerController::damageTime_)
      .Add("easeKimMove", &PlayerController::easeKimMove_)
      .Add("easeKimBuffer", &PlayerController::easeKimBuffer_)
      .Add("numBlinksOnHit", &PlayerController::numBlinksOnHit_)
      .Add("blinkTime", &PlayerController::blinkTime_)
      .Add("controllersensitivity", &PlayerController::controllersensitivity_)
      .Add("shieldMain", &PlayerController::shieldMain_)
      .Add("shieldHitGFX", &PlayerController::shieldHitGFX_)
      .Add("swordSprite", &PlayerController::swordSprite_)
      .Add("trail", &PlayerController::trail_)
      .Add("swordAuraGFX", &PlayerController::swordAuraGFX_)
      .Add("returnDamageAuraGFX", &PlayerController::returnDamageAuraGFX_)
      .Add("returnDmgHitGFX", &PlayerController::returnDmgHitGFX_)
      .Add("shieldSlowdown", &PlayerController::shieldSlowdown_)
      .Add("moveFreeAudio", &PlayerController::moveFreeAudio_)
      .Add("moveAtkAudio", &PlayerController::moveAtkAudio_)
      .Add("deathAudio", &PlayerController::deathAudio_)
      .Add("takeDmgAudio", &PlayerController::takeDmgAudio_)
      .Add("omniAudio", &PlayerController::omniAudio_)
      .Add("returnDamageAudio", &PlayerController::returnDamageAudio_)
      .Add("loseShieldAudio", &PlayerController::loseShieldAudio_)
      .Add("unlockDoorAudio", &PlayerController::unlockDoorAudio_);
}

void PlayerController::OnEnable() {
  InputManager::OnCompleteTouch.Subscribe(this, &PlayerController::OnCompleteTouch);
  // The child is found by its place, so the last child of the hero's object has to stay last.
  childTransform_ = Self()->Child(Self()->ChildCount() - 1);
  RearrangeOrder();
  UpdateWalkTrail();
  // The hero may already stand beside a switch or a door. While canEnterAutoDoor_ is false, an
  // automatic door here swings open but does not take the hero through.
  VerifyInteractions();
  currentEase_ = easeKimMove_;
}

// The event is static and does not end with the hero, so the subscription made in OnEnable has to
// be taken back here.
void PlayerController::OnDisable() { InputManager::OnCompleteTouch.Unsubscribe(this); }

void PlayerController::Start() {
  AnimatedEntity::Start();
  Globals::maxHealth = Globals::defaultMaxHealth = healthPoints_;
  RearrangeOrder();
  if (!OnWorldMap()) {
    healthGFXController_ = Self()->Get<PlayerHealthGFX>();
    if (!healthGFXController_) healthGFXController_ = Self()->Add<PlayerHealthGFX>();
  }
  Hud().SetupLife(healthPoints_);
  SetSwordAura(false);
  SetReturnDamageAura(false);

  if (Grid().HasSword()) {
    Level().LoadSkills(GameSave::CurrentGame());
  } else if (!OnWorldMap()) {
    // Without a sword the hero plays a level on a single half heart. Both values have to drop,
    // since Restart refills to maxHealth; defaultMaxHealth keeps the configured figure.
    Globals::maxHealth = 1;
    SetLives(1);
  }
}

void PlayerController::Update() {
  if (isMoving_) RearrangeOrder();
  // This runs even while input is locked, so a direction let go during the lock can count again
  // afterwards.
  ReleaseLatches();
  if (!InputLocker::Locked()) ReadInput();
}

void PlayerController::Clear() {
  ResetBuffer();
  // While the map stays the same the door is remembered, and VerifyInteractions can still play its
  // closing animation once no door is beside the hero.
  if (Globals::lastMap != Level().CurrentMap()) lastDoorOpen_ = nullptr;
}

void PlayerController::Restart() {
  FinishPlayerOmni();
  enemiesToTakeOmni_.clear();
  StopAnimation(AnimatorMap::Bool::DEATH);
  StopMoving();
  isAlive_ = true;
  SetLives(Globals::maxHealth);
}

}  // namespace Drov::inline Player
