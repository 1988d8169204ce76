/*
 * Shows the button only if the map that has just finished loading is a shrine, and passes its
 * press on to the level.
 */
#include "presentation/hud/hud_retry_button.h"

#include "core/scenes/shortcuts.h"
#include "map/level/map_controller.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline HUD {

void HUDRetryButton::Describe(Engine::Fields<HUDRetryButton>& fields) {
  fields.Add("button", &HUDRetryButton::button_).Action("Retry", &HUDRetryButton::Retry);
}

void HUDRetryButton::Awake() {
  MapController::OnLoadFinish.Subscribe(this, &HUDRetryButton::ShowInShrine);
}

void HUDRetryButton::ShowInShrine() { button_->SetActive(Level().CurrentMapIsShrine()); }

void HUDRetryButton::Retry() {
  // A press without a hero, or while the hero cannot move, is dropped and not kept for later.
  if (Hero() && Hero()->CanMove()) Level().RetryCheckpoint();
}

}  // namespace Drov::inline HUD
