/*
 * Plays a run of dialogue boxes one after another, driven by taps and by the arrow in the box.
 * TakeBoxes gathers the boxes and resets the state, Open starts the first one, and Next either
 * completes the line or moves the index on. ShowDialog sends the old box away and, after a short
 * wait, NextDialog enables the new one or ends the showing. finishingDialog_ blocks Next during
 * that wait.
 */
#include "presentation/dialogue/dialog_screen.h"

#include "core/scenes/shortcuts.h"
#include "map/level/map_controller.h"
#include "presentation/dialogue/dialog_manager.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/input/input_manager.h"
#include "presentation/screens/director/director.h"

namespace Drov {
namespace {

// Seconds of game time.
constexpr float kDeafTime = 0.3f;
// Longer than a box's default fade of 0.15 seconds, which leaves the portrait time to vanish
// before the box is switched off.
constexpr float kHandOverTime = 0.2f;

}  // namespace

void DialogScreen::Describe(Engine::Fields<DialogScreen>& fields) {
  fields.Add("showDialogAudio", &DialogScreen::showDialogAudio_)
      .Add("skipDialogAudio", &DialogScreen::skipDialogAudio_)
      .Add("closeDialogAudio", &DialogScreen::closeDialogAudio_);
}

void DialogScreen::OnEnable() {
  InputManager::OnCompleteTouch.Subscribe(this, &DialogScreen::Interact);
}

void DialogScreen::LateUpdate() {
  if (currentDialog_) currentDialog_->ShowNextButton(AwaitsInput());
}

void DialogScreen::OnDisable() { InputManager::OnCompleteTouch.Unsubscribe(this); }

void DialogScreen::Show() {
  TakeBoxes(0, Self()->ChildCount());
  Open();
}

void DialogScreen::TakeBoxes(int first, int last) {
  if (HUDController* hud = HUDController::Instance()) hud->HideHUD();
  Close();
  screensDialog_.clear();
  // Stops at the end of the children: with 5 of them, a range from 3 to 9 takes 3 and 4.
  for (int index = first; index < std::min(last, Self()->ChildCount()); ++index) {
    Self()->Child(index)->SetActive(false);
    screensDialog_.emplace_back(Self()->Child(index)->Get<DialogManager>());
  }
}

void DialogScreen::Open() {
  if (screensDialog_.empty()) return HideDialog();
  // Boxes of other conversations may lie next to these under the same screen; the outer ones must
  // not compare portraits with them.
  screensDialog_.front()->verifyOrder = false;
  screensDialog_.back()->verifyOrderOut = false;
  PlayRandomSound(showDialogAudio_);
  ShowDialog();
  Self()->SetActive(true);
  StartRoutine(CanClose());
}

void DialogScreen::Close() {
  if (currentDialog_) currentDialog_->Self()->SetActive(false);
  currentDialog_ = nullptr;
  currentIndex_ = 0;
  canClose_ = finishingDialog_ = false;
  Self()->SetActive(false);
}

void DialogScreen::Hide() {
  Close();
  for (const DialogManager* box : screensDialog_) {
    if (box) box->Self()->Destroy();
  }
}

void DialogScreen::HideDialog() {
  Director::HideOverlay();
  Level().DialogEnded();
}

DialogManager* DialogScreen::CurrentBox() const { return currentDialog_; }

bool DialogScreen::IsLineAtRest() const {
  return currentDialog_ && currentDialog_->IsTyped() && !finishingDialog_;
}

void DialogScreen::Interact() {
  if (canClose_) Next();
}

void DialogScreen::Next() {
  if (finishingDialog_ || !currentDialog_) return;
  if (currentDialog_->CanType()) return currentDialog_->SkipTyping();
  // Moved on before ShowDialog, whose choice of sound depends on whether a next box exists: after
  // the second of two boxes the index is 2 and the closing sound plays.
  ++currentIndex_;
  ShowDialog();
}

void DialogScreen::ShowDialog() {
  if (!currentDialog_) return NextDialog();
  finishingDialog_ = true;
  currentDialog_->FinishDialog();
  PlaySound(HasBoxToShow() ? skipDialogAudio_ : closeDialogAudio_);
  StartRoutine(HandOver());
}

void DialogScreen::NextDialog() {
  finishingDialog_ = false;
  if (currentDialog_) currentDialog_->Self()->SetActive(false);
  if (!HasBoxToShow() || !screensDialog_[currentIndex_]) return HideDialog();
  currentDialog_ = screensDialog_[currentIndex_];
  // Must precede the activation, because the box's OnEnable reads it.
  currentDialog_->FirstRoom(currentIndex_ == 0);
  currentDialog_->Self()->SetActive(true);
}

Engine::Routine DialogScreen::CanClose() {
  co_await Engine::Seconds(kDeafTime);
  canClose_ = true;
}

Engine::Routine DialogScreen::HandOver() {
  co_await Engine::Seconds(kHandOverTime);
  NextDialog();
}

}  // namespace Drov
