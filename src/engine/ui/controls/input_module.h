#pragma once

#include "engine/input/input_action.h"
#include "engine/scene/component.h"

namespace Engine {

/// Lets actions drive the selection. Of several, the one enabled last is heard.
class InputModule : public Component {
 public:
  struct Bindings {
    const InputAction* submit = nullptr;
    const InputAction* cancel = nullptr;
    const TwoAxisAction* move = nullptr;
  };

  static void Describe(Fields<InputModule>& fields);
  static InputModule* Current();

  /// The actions must live until they are replaced.
  void Bind(const Bindings& bindings) { bindings_ = bindings; }

  bool SubmitWasPressed() const { return bindings_.submit && bindings_.submit->WasPressed(); }
  bool CancelWasPressed() const { return bindings_.cancel && bindings_.cancel->WasPressed(); }
  /// Once a step: the unit step to take now, or zero. A held direction repeats.
  Vec2 NextMove();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Bindings bindings_;
  /// Real seconds.
  float repeatDelay_ = 0.4f;
  float repeatInterval_ = 0.12f;

  Vec2 held_;
  float untilRepeat_ = 0;
};

}  // namespace Engine
