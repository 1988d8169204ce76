/*
 * Covers the screen with a colour and fades it out. Show picks the kind by name and activates the
 * object, and OnEnable starts the tween from that kind. When the tween completes, CompletedFade
 * hides the overlay and forgets the kind.
 */
#include "presentation/screens/transitions/flash_screen.h"

#include "core/settings/game_global_variables.h"
#include "core/time/tween_map.h"
#include "presentation/screens/director/director.h"

namespace Drov {

using Engine::Tween;

void FlashOptions::Describe(Engine::Fields<FlashOptions>& fields) {
  fields.Add("Name", &FlashOptions::Name)
      .Add("InitialColor", &FlashOptions::InitialColor)
      .Add("FlashTime", &FlashOptions::FlashTime)
      .Add("FlashEase", &FlashOptions::FlashEase);
}

void FlashScreen::Describe(Engine::Fields<FlashScreen>& fields) {
  fields.Add("flashProperties", &FlashScreen::flashProperties_);
}

void FlashScreen::CheckData() {
  // OnEnable falls back on the first entry, so the list must not be empty.
  if (flashProperties_.empty()) throw Engine::DataError("\"flashProperties\" needs an entry");
}

void FlashScreen::Awake() { childImage_ = Self()->Child(0)->Get<Engine::Image>(); }

void FlashScreen::Show() {
  if (GameGlobalVariables::isPaused) return;
  const auto kind =
      std::ranges::find(flashProperties_, Parm<std::string>("Name"), &FlashOptions::Name);
  // An unknown name leaves currentFlash_ as it was, and OnEnable takes the first entry if that is
  // empty.
  if (kind != flashProperties_.end()) currentFlash_ = *kind;
  Self()->SetActive(true);
}

void FlashScreen::OnEnable() {
  if (!currentFlash_) currentFlash_ = flashProperties_.front();
  childImage_->SetColor(currentFlash_->InitialColor);
  Tween::Fade(childImage_, 0, currentFlash_->FlashTime)
      .SetEase(currentFlash_->FlashEase)
      .SetId(TweenMap::FLASH)
      .OnComplete(this, [this] { CompletedFade(); });
}

void FlashScreen::OnDisable() {
  // A flash that was hidden early must not go on to hide whatever is shown next.
  Tween::KillTarget(childImage_);
  // Puts back the alpha that the fade took away.
  if (currentFlash_) childImage_->SetColor(currentFlash_->InitialColor);
}

void FlashScreen::CompleteFade() { Tween::KillTarget(childImage_, Tween::Ending::Complete); }

void FlashScreen::CompletedFade() {
  // Hidden before the reset, so that an OnDisable set off by this call still finds the kind whose
  // colour it restores.
  Director::HideOverlay();
  currentFlash_.reset();
}

}  // namespace Drov
