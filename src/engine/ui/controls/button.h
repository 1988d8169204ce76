#pragma once

#include "engine/ui/controls/selectable.h"

namespace Engine {

/// Clicked by a tap, or by Submit while it is selected.
class Button : public Selectable {
 public:
  static void Describe(Fields<Button>& fields) {
    fields.Inherit<Selectable>().Add("onClick", &Button::onClick_).Action("Click", &Button::Click);
  }

  /// Runs the data's "onClick" and raises `OnClick`, whether the button is usable or not.
  void Click() {
    onClick_.Invoke();
    OnClick.Raise();
  }

  Event<> OnClick;

  bool Press() override {
    Blink();
    Click();
    return true;
  }

 private:
  Actions onClick_;
};

}  // namespace Engine
