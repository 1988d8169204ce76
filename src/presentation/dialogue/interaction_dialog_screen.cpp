#include "presentation/dialogue/interaction_dialog_screen.h"

#include "presentation/dialogue/dialog_manager.h"
#include "presentation/dialogue/input_scanner_dialog_trigger_action.h"
#include "presentation/screens/director/director.h"
#include "turn/triggers/interaction_trigger_manager.h"

namespace Drov {

void InteractionDialogScreen::Show() {
  dialogTrigger_ = dynamic_cast<DialogTriggerAction*>(
      Parm<Engine::Handle<Engine::Component>>("parentTrigger").Get());
  TakeBoxes(Parm<int>("firstDialog"), Parm<int>("lastDialog"));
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
  canClose_ = false;
  scanner->Scan([this] { HideDialog(); });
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

void InteractionDialogScreen::HideDialog() {
  if (DialogManager* box = CurrentBox()) {
    box->Self()->SetActive(false);
    box->FinishDialog();
  }
  Director::HideOverlay();
  if (dialogTrigger_) dialogTrigger_->Self()->Get<InteractionTriggerManager>()->TriggerFinished();
}

void InteractionDialogScreen::Hide() {
  if (InputScannerDialogTriggerAction* scanner = Scanner()) scanner->StopScan();
  Close();
  for (DialogManager* box : screensDialog_) {
    if (box) box->Reset();
  }
}

}  // namespace Drov
