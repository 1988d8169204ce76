/*
 * Shows one tutorial page, pauses the game, and lets a touch close the popup only after a delay.
 * Show arms a tagged delay, AllowClosing then subscribes to the touch event, and OnCompleteTouch
 * asks the grid to close the popup. StopListening undoes all three parts of that state together:
 * the flag, the delay and the subscription.
 */
#include "presentation/screens/popup/popup_screen.h"

#include "core/framework/zor_log.h"
#include "core/scenes/shortcuts.h"
#include "core/settings/game_prefs.h"
#include "presentation/input/input_manager.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline Screen {
namespace {

constexpr char kDelayTag[] = "PopupCloseDelay";

}  // namespace

void PopupScreen::Describe(Engine::Fields<PopupScreen>& fields) {
  fields.Add("showAudio", &PopupScreen::showAudio_).Add("hideAudio", &PopupScreen::hideAudio_);
}

void PopupScreen::Show() {
  // Clears what an earlier Show may have left, so that an old delay cannot open this page for
  // closing too early.
  StopListening();
  for (Engine::Object* page : Self()->Children()) page->SetActive(false);

  const int pageId = Parm<int>("popupChildId");
  Engine::Handle<Engine::Object> hint;
  if (Engine::Object* page = Self()->Child(pageId)) {
    page->SetActive(true);
    hint = page->Children().back();
    hint->SetActive(false);
  } else {
    // The popup still opens without its page, and the empty hint is skipped in AllowClosing, so a
    // touch can close it and resume the game.
    ZorLog<PopupScreen>().Error("The tutorial popup has no page {0}", pageId);
  }

  Self()->SetActive(true);
  // Counted in unscaled time because the game is paused just below.
  InvokeUnscaledTime([this, hint] { AllowClosing(hint); }, Parm<float>("showButtonDelay"),
                     kDelayTag);
  GamePrefs::Pause();
  PlaySound(showAudio_);
}

void PopupScreen::Hide() {
  Self()->SetActive(false);
  GamePrefs::Resume();
  PlaySound(hideAudio_);
}

void PopupScreen::OnDisable() { StopListening(); }

void PopupScreen::AllowClosing(Engine::Object* hint) {
  if (hint) hint->SetActive(true);
  canClose_ = true;
  InputManager::OnCompleteTouch.Subscribe(this, &PopupScreen::OnCompleteTouch);
}

/// Stops listening first, since closing may bring up the next page at once.
void PopupScreen::OnCompleteTouch() {
  StopListening();
  Grid().CloseCurrentPopup();
}

void PopupScreen::StopListening() {
  canClose_ = false;
  CancelInvoke(kDelayTag);
  InputManager::OnCompleteTouch.Unsubscribe(this);
}

}  // namespace Drov::inline Screen
