#pragma once

#include "core/framework/base_component.h"

namespace Drov {

class PlayerSkill : public BaseComponent {
 public:
  /// A cooldown has no length: it lasts until the next checkpoint.
  bool OnCooldown() const { return onCooldown_; }
  void SetOnCooldown(bool onCooldown) { onCooldown_ = onCooldown; }

  virtual void OnAdquire() {}
  virtual void OnDispose() {}
  virtual void Cast() = 0;
  virtual void DoEffect() = 0;
  virtual void FinishEffect() {}

 protected:
  /// Locks the input, hides the HUD and zooms in, all in this skill's name.
  void TakeStage() const;
  void LeaveStage() const;

 private:
  bool onCooldown_ = false;
};

}  // namespace Drov
