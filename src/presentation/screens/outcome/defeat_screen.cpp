/*
 * Runs the defeat screen from the jingle to the retry. `Show` picks one of two buttons, locks the
 * input and starts `EnableButton`, which after a short delay lets the button be pressed, directly
 * or by a tap anywhere. The press ends the tap subscription, and `Hide` undoes the input lock and
 * the silenced theme.
 */
#include "presentation/screens/outcome/defeat_screen.h"

#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "core/settings/game_prefs.h"
#include "engine/ui/controls/button.h"
#include "map/level/map_controller.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/input/input_locker.h"
#include "presentation/input/input_manager.h"
#include "presentation/sound/sound_manager.h"

namespace Drov::inline Screen {
namespace {

/// Seconds of game time.
constexpr float kRetryDelay = 0.3f;
constexpr float kResumeDelay = 0.5f;
constexpr float kThemeFade = 0.3f;

}  // namespace

void DefeatScreen::Describe(Engine::Fields<DefeatScreen>& fields) {
  fields.Add("jingle", &DefeatScreen::jingle_)
      .Add("retryCheckpoint", &DefeatScreen::retryCheckpoint_)
      .Add("retrylevel", &DefeatScreen::retrylevel_);
}

void DefeatScreen::Show() {
  const bool hasCheckpoint = Level().LastCheckpoint().State != CheckpointState::None;
  // Only ever set here, never cleared: without a checkpoint the flag keeps the value it had.
  if (hasCheckpoint) GameGlobalVariables::restoreCheckpoint = true;
  currentButton_ = hasCheckpoint ? retryCheckpoint_ : retrylevel_;
  // Both buttons start out non-interactable, and only the chosen one is visible.
  for (Engine::Button* button : {retryCheckpoint_, retrylevel_}) {
    button->SetInteractable(false);
    button->Self()->SetActive(button == currentButton_);
  }

  Self()->SetActive(true);
  StartRoutine(EnableButton());
  InputLocker::LockInputWithPriority(this, true);
  Hud().HideHUDWithPriority(this);
  SoundManager::Instance()->ChangeThemeVolume(0, kThemeFade);
  PlaySound(jingle_);
}

void DefeatScreen::Hide() {
  Invoke(&GamePrefs::Resume, kResumeDelay);
  Self()->SetActive(false);
  InputLocker::UnlockInput(this);
  SoundManager* sound = SoundManager::Instance();
  // Back to the clip's own volume, since `Show` faded the theme to 0.
  sound->ChangeThemeVolume(sound->ThemeClipVolume(), kThemeFade);
}

// The handle is empty until the first `Show`, hence the check before the call.
bool DefeatScreen::AwaitsInput() const { return currentButton_ && currentButton_->IsUsable(); }

// Covers a screen that goes away before its button was pressed.
void DefeatScreen::OnDisable() { InputManager::OnCompleteTouch.Unsubscribe(this); }

Engine::Routine DefeatScreen::EnableButton() {
  co_await Engine::Seconds(kRetryDelay);
  currentButton_->SetInteractable(true);
  currentButton_->OnClick.Subscribe(this, &DefeatScreen::DisableButton);
  InputManager::OnCompleteTouch.Subscribe(
      this, [this](const Engine::Touch&) { currentButton_->Click(); });
}

void DefeatScreen::DisableButton() {
  currentButton_->SetInteractable(false);
  // Without this, a further tap would click the button again.
  InputManager::OnCompleteTouch.Unsubscribe(this);
}

}  // namespace Drov::inline Screen
