#pragma once

#include "presentation/dialogue/dialog_screen.h"

namespace Drov {

class DialogTriggerAction;
class InputScannerDialogTriggerAction;

inline namespace Screen {

/// Holds the boxes of all the room's conversations, and shows those of one action at a time.
class InteractionDialogScreen : public DialogScreen {
 public:
  void Show() override;
  void Hide() override;
  void HideDialog() override;
  bool AwaitsInput() const override;
  /// Also answers a line that waits for a button, which a finger does not have.
  void Next() override;

 private:
  void WaitForButton();
  /// Null unless a button is awaited.
  InputScannerDialogTriggerAction* Scanner() const;

  Engine::Handle<DialogTriggerAction> dialogTrigger_;
};

}  // namespace Screen
}  // namespace Drov
