/*
 * Runs the dialogue screen for one trigger action at a time and adds lines that wait for a button.
 * Show takes the action and its range of boxes; when the first box's text is complete,
 * WaitForButton starts the action's scan. The scan's callback and Next end the line as answered,
 * while an arrow key or Interact, once canLeave_ is set, ends it unanswered. Both ways meet in
 * EndShowing, which tells the trigger's sequence to go on or to stop.
 */
#include "presentation/dialogue/interaction_dialog_screen.h"

#include "presentation/dialogue/dialog_manager.h"
#include "presentation/dialogue/input_scanner_dialog_trigger_action.h"
#include "presentation/input/input_manager.h"
#include "presentation/screens/director/director.h"
#include "turn/triggers/interaction_trigger_manager.h"

namespace Drov {
namespace {

/// Seconds of game time in which a key that skipped the typing cannot also leave the line.
constexpr float kLeaveDeafTime = 0.3f;

bool PressedAnArrow() {
  const PlayerInputs& keys = InputManager::Instance()->PlayerActions();
  return keys.Left.WasPressed() || keys.Right.WasPressed() || keys.Up.WasPressed() ||
         keys.Down.WasPressed();
}

}  // namespace

void InteractionDialogScreen::Update() {
  if (canLeave_ && Scanner() && PressedAnArrow()) Leave();
}

void InteractionDialogScreen::Show() {
  dialogTrigger_ = dynamic_cast<DialogTriggerAction*>(
      Parm<Engine::Handle<Engine::Component>>("parentTrigger").Get());
  TakeBoxes(Parm<int>("firstDialog"), Parm<int>("lastDialog"));
  // The hook goes on the first box alone, so the wait begins after the first line even if the
  // action has more.
  if (!screensDialog_.empty() && Parm<bool>("waitForInput")) {
    screensDialog_.front()->OnTextComplete = [this] { WaitForButton(); };
  }
  Open();
}

void InteractionDialogScreen::WaitForButton() {
  auto* scanner = dynamic_cast<InputScannerDialogTriggerAction*>(dialogTrigger_.Get());
  if (!scanner) return;
  // A short line is whole before taps would first be heard.
  StopAllRoutines();
  canClose_ = canLeave_ = false;
  scanner->Scan([this] { HideDialog(); });
  // Without this routine canLeave_ stays false, so the arrows and Interact cannot close the line.
  if (scanner->Leavable()) StartRoutine(HearLeaving());
}

Engine::Routine InteractionDialogScreen::HearLeaving() {
  co_await Engine::Seconds(kLeaveDeafTime);
  canLeave_ = true;
}

void InteractionDialogScreen::Interact() {
  if (!Scanner()) return DialogScreen::Interact();
  if (canLeave_) Leave();
}

void InteractionDialogScreen::Leave() {
  // Cleared at once so that a further key press cannot leave the same line twice.
  canLeave_ = false;
  EndShowing(true);
}

InputScannerDialogTriggerAction* InteractionDialogScreen::Scanner() const {
  auto* scanner = dynamic_cast<InputScannerDialogTriggerAction*>(dialogTrigger_.Get());
  return scanner && scanner->IsScanning() ? scanner : nullptr;
}

bool InteractionDialogScreen::AwaitsInput() const {
  return Scanner() || DialogScreen::AwaitsInput();
}

void InteractionDialogScreen::Next() {
  if (Scanner()) {
    HideDialog();
  } else {
    DialogScreen::Next();
  }
}

void InteractionDialogScreen::HideDialog() { EndShowing(false); }

void InteractionDialogScreen::EndShowing(bool cutShort) {
  if (DialogManager* box = CurrentBox()) {
    box->Self()->SetActive(false);
    box->FinishDialog();
  }
  Director::HideOverlay();
  // Empty when the action is gone or the parent was no dialogue action; there is then no sequence
  // to inform.
  if (!dialogTrigger_) return;
  auto* sequence = dialogTrigger_->Self()->Get<InteractionTriggerManager>();
  if (cutShort) {
    sequence->CutShort();
  } else {
    sequence->TriggerFinished();
  }
}

void InteractionDialogScreen::Hide() {
  canLeave_ = false;
  // Leave and Next close the line with the scan still running. Left so, a later press would call
  // HideDialog for a line already gone.
  if (InputScannerDialogTriggerAction* scanner = Scanner()) scanner->StopScan();
  Close();
  for (DialogManager* box : screensDialog_) {
    if (box) box->Reset();
  }
}

}  // namespace Drov
