#pragma once

#include "presentation/dialogue/dialog_trigger_action.h"
#include "presentation/input/game_actions_map.h"
#include "presentation/text/hud_text_map.h"

namespace Engine {
class InputAction;
}

namespace Drov {

/// A line that is answered with one particular button.
class InputScannerDialogTriggerAction : public DialogTriggerAction {
 public:
  static void Describe(Engine::Fields<InputScannerDialogTriggerAction>& fields);

  void Update() override;
  void CheckData() override;
  ScreenParms SetParams() override;

  GameActionsMap Button() const { return button_; }
  HUDTextMap Text() const { return text_; }
  /// The keys that turn other pages may also close the line, unanswered.
  bool Leavable() const { return leavable_; }
  /// Calls back once, when the button is pressed.
  void Scan(Callback callback);
  void StopScan();
  bool IsScanning() const { return callback_ != nullptr; }

 private:
  const Engine::InputAction* ParseButtonIcon() const;

  GameActionsMap button_ = GameActionsMap::CONFIRM;
  HUDTextMap text_{};
  bool leavable_ = false;
  Callback callback_;
};

}  // namespace Drov
