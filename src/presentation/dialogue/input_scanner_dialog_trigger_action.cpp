/*
 * Holds a dialogue line open until its one button is pressed, with the stored callback serving
 * both as the answer's effect and as the sign that a scan is running. SetParams asks the screen to
 * wait, the screen calls Scan, and Update then polls the button.
 */
#include "presentation/dialogue/input_scanner_dialog_trigger_action.h"

#include "core/scenes/shortcuts.h"
#include "presentation/input/input_manager.h"
#include "turn/grid/interactions_manager.h"

namespace Drov {

void InputScannerDialogTriggerAction::Describe(
    Engine::Fields<InputScannerDialogTriggerAction>& fields) {
  fields.Inherit<DialogTriggerAction>()
      .Add("button", &InputScannerDialogTriggerAction::button_)
      .Add("text", &InputScannerDialogTriggerAction::text_)
      .Add("leavable", &InputScannerDialogTriggerAction::leavable_);
}

void InputScannerDialogTriggerAction::Update() {
  if (!IsScanning() || !ParseButtonIcon()->WasPressed()) return;
  // Copied out first because StopScan empties the field. Stopping before the call also means that
  // a scan begun inside the callback is kept.
  const Callback callback = callback_;
  StopScan();
  callback();
}

void InputScannerDialogTriggerAction::CheckData() {
  // Refused here because Update uses the looked-up action without a null test.
  if (!PlayerInputs().ActionOf(button_)) throw Engine::DataError("\"button\" is no single button");
}

ScreenParms InputScannerDialogTriggerAction::SetParams() {
  ScreenParms parms = DialogTriggerAction::SetParams();
  parms["waitForInput"] = true;
  return parms;
}

void InputScannerDialogTriggerAction::Scan(Callback callback) {
  callback_ = std::move(callback);
  Grid().SetWaitingDialogInput(IsScanning());
}

void InputScannerDialogTriggerAction::StopScan() { Scan(nullptr); }

const Engine::InputAction* InputScannerDialogTriggerAction::ParseButtonIcon() const {
  return InputManager::Instance()->PlayerActions().ActionOf(button_);
}

}  // namespace Drov
