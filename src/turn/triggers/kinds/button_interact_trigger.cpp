/*
 * Turns a completed touch into the start of an event while the hero is in the area. Entering or
 * leaving the area, killed enemies and the end of a sequence all lead to CheckInteractable, which
 * sets canInteract_ and the cues together; the start of any sequence clears them. Interact relies
 * on that flag but asks the sequencer again before it fires.
 */
#include "turn/triggers/kinds/button_interact_trigger.h"

#include "core/scenes/shortcuts.h"
#include "map/level/map_controller.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/input/input_locker.h"
#include "presentation/input/input_manager.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"
#include "turn/triggers/areas/area_detection_handler.h"
#include "turn/triggers/interaction_trigger_manager.h"

namespace Drov {

void ButtonInteractTrigger::Describe(Engine::Fields<ButtonInteractTrigger>& fields) {
  fields.Inherit<Trigger>()
      .Add("highlightEffect", &ButtonInteractTrigger::highlightEffect_)
      .Add("spritesToFlash", &ButtonInteractTrigger::spritesToFlash_)
      .Add("flashTime", &ButtonInteractTrigger::flashTime_)
      .Add("flashFadeEase", &ButtonInteractTrigger::flashFadeEase_)
      .Add("showHint", &ButtonInteractTrigger::showHint_)
      .Add("hint", &ButtonInteractTrigger::hint_)
      .Add("sound", &ButtonInteractTrigger::sound_);
}

void ButtonInteractTrigger::OnEnable() {
  // Left out on the first enabling, when Start has yet to create the hint and makes the check
  // itself. Later it catches up on what changed while the events were unsubscribed.
  if (started_) CheckInteractable();
  InteractionsManager::OnEnemiesKilled.Subscribe(this, &ButtonInteractTrigger::CheckInteractable);
  InteractionTriggerManager::OnInteractionTriggerStart.Subscribe(
      this, &ButtonInteractTrigger::DisableInteraction);
  // Not at the sequence's end: a room's opening event counts as resolved only after that.
  InteractionTriggerManager::OnInteractionTriggerPostFinish.Subscribe(
      this, &ButtonInteractTrigger::CheckInteractable);
  InputManager::OnCompleteTouch.Subscribe(this, &ButtonInteractTrigger::Interact);
}

void ButtonInteractTrigger::Start() {
  started_ = true;
  // Created before the check, so that the check can set whether it shows.
  CreateHint();
  CheckInteractable();
  auto* area = Self()->Get<AreaDetectionHandler>();
  area->RegisterEnterArea(this, [this] { OnEnterTriggerArea(); });
  area->RegisterExitArea(this, [this] { OnExitTriggerArea(); });
}

void ButtonInteractTrigger::OnDisable() {
  InteractionsManager::OnEnemiesKilled.Unsubscribe(this);
  InteractionTriggerManager::OnInteractionTriggerStart.Unsubscribe(this);
  InteractionTriggerManager::OnInteractionTriggerPostFinish.Unsubscribe(this);
  InputManager::OnCompleteTouch.Unsubscribe(this);
  ShowTip(false);
}

void ButtonInteractTrigger::CheckData() {
  Trigger::CheckData();
  AreaDetectionHandler::RequireOn(*Self());
}

void ButtonInteractTrigger::CreateHint() {
  if (!showHint_ || hint_ != HintType::Spark) return;
  buttonHint_ = Grid().ButtonTriggerSparkHint().Instantiate(Self(), Self()->Position());
}

void ButtonInteractTrigger::CheckInteractable() {
  SetInteractable(insideTriggerArea_ && CanFire() && Grid().StartTriggerResolved());
}

void ButtonInteractTrigger::SetInteractable(bool value) {
  canInteract_ = value;
  if (buttonHint_) buttonHint_->SetActive(value);
  if (highlightEffect_) highlightEffect_->SetShown(value);
  ShowTip(value);
}

// The last trigger to show the tip owns it. If A shows it and then B does, a hide from A finds B
// as the owner and leaves the tip up; B's own hide takes it down.
void ButtonInteractTrigger::ShowTip(bool shown) {
  HUDController* hud = HUDController::Instance();
  if (!hud || !hud->TipsController()) return;
  if (shown) {
    tipOwner_ = this;
    hud->ShowTip(Tips::INTERACT);
  } else if (tipOwner_ == this) {
    tipOwner_ = nullptr;
    hud->HideInteractTip();
  }
}

void ButtonInteractTrigger::OnEnterTriggerArea() {
  insideTriggerArea_ = true;
  CheckInteractable();
  // Has to follow the check, which may just have shown the hint. The highlight and the HUD's tip
  // stay as the check left them.
  if (buttonHint_) buttonHint_->SetActive(false);
}

void ButtonInteractTrigger::OnExitTriggerArea() {
  insideTriggerArea_ = false;
  CheckInteractable();
}

void ButtonInteractTrigger::Interact() {
  if (InputLocker::Locked() || !canInteract_ || Level().EnteringRoom()) return;
  // canInteract_ is only as fresh as the last check, and the sequencer's conditions may have
  // changed since.
  if (!Sequencer().CanTrigger()) return;
  Hero()->TurnTowardsPosition(Self()->Position());
  PlaySound(sound_);
  // Done before Fire, because a sequence may finish within that call and AfterFinish then works
  // out the flag anew; clearing it afterwards would undo that.
  SetInteractable(false);
  BlinkInteraction();
  Fire();
}

void ButtonInteractTrigger::BlinkInteraction() {
  using Engine::Renderer;
  for (Renderer* sprite : spritesToFlash_) {
    if (!sprite) continue;
    sprite->SetFlash(1);
    Engine::Tween::Property(sprite, &Renderer::Flash, &Renderer::SetFlash, 0, flashTime_)
        .SetEase(flashFadeEase_);
  }
}

void ButtonInteractTrigger::AfterFinish(bool oneShot) {
  // Comes first because it may retire the trigger, which the check then reads through CanFire.
  Trigger::AfterFinish(oneShot);
  CheckInteractable();
}

}  // namespace Drov
