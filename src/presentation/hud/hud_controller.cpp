#include "presentation/hud/hud_controller.h"

#include "turn/hero/player_controller.h"

namespace Drov::inline HUD {

void HUDController::Describe(Engine::Fields<HUDController>& fields) {
  fields.Add("HUDTransform", &HUDController::hudTransform_)
      .Add("mobileButtons", &HUDController::mobileButtons_);
}

void HUDController::OnEnable() {
  PlayerController::OnPlayerDeath.Subscribe(this, &HUDController::DisableMobileButtons);
}

void HUDController::OnDisable() { PlayerController::OnPlayerDeath.Unsubscribe(this); }

void HUDController::Update() {}

void HUDController::HideHUDWithPriority(const Engine::Tracked* caller) {
  if (hudEvents_.Add(caller)) HideHUD();
}

void HUDController::HideHUD() {
  if (hudTransform_) hudTransform_->SetActive(false);
}

void HUDController::ShowHUD(const Engine::Tracked* caller) {
  hudEvents_.Remove(caller);
  if (hudEvents_.Empty() && hudTransform_) hudTransform_->SetActive(true);
}

void HUDController::ClearHUD() {
  hudEvents_.Clear();
  ShowHUD(this);
}

void HUDController::SetMobileButtonsActive(bool value) {
  if (mobileButtons_) mobileButtons_->SetActive(value);
}

}  // namespace Drov::inline HUD
