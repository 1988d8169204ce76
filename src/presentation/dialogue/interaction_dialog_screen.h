#pragma once

#include "presentation/dialogue/dialog_screen.h"

namespace Drov {

class DialogTriggerAction;
class InputScannerDialogTriggerAction;

inline namespace Screen {

/// Holds the boxes of all the room's conversations, and shows those of one action at a time.
class InteractionDialogScreen : public DialogScreen {
 public:
  void Update() override;

  void Show() override;
  void Hide() override;
  void HideDialog() override;
  bool AwaitsInput() const override;
  /// Also answers a line that waits for a button, which a finger does not have.
  void Next() override;

 protected:
  /// Walks away from a line that waits for a button, as from any other line.
  void Interact() override;

 private:
  void WaitForButton();
  /// Closes the line that waits for a button without answering it: what would follow the answer
  /// is left out.
  void Leave();
  /// Hides the line and the overlay, and lets the trigger's sequence go on, or end when `cutShort`.
  void EndShowing(bool cutShort);
  Engine::Routine HearLeaving();
  /// Null unless a button is awaited.
  InputScannerDialogTriggerAction* Scanner() const;

  Engine::Handle<DialogTriggerAction> dialogTrigger_;
  /// The line that waits has been on screen long enough for a key to mean leaving it.
  bool canLeave_ = false;
};

}  // namespace Screen
}  // namespace Drov
