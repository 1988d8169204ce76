#pragma once

#include "turn/triggers/trigger_action.h"

namespace Drov {

/// Shows a page of the tutorial popup until the player closes it. Players who have completed the
/// level are spared.
class PopupTriggerAction : public DelayedTriggerAction {
 public:
  static void Describe(Engine::Fields<PopupTriggerAction>& fields);

  void CheckData() override;
  using TriggerAction::DoAction;
  void DoAction(TriggerAction* parent) override;

  void Popup();
  void ClosePopup();

 private:
  /// In data, the page's name will do for its index.
  void SetPage(const Engine::Json& page);

  int popupChildId_ = 0;
  /// Seconds of real time before it can be closed.
  float showButtonDelay_ = 1;
  bool showing_ = false;
};

}  // namespace Drov
