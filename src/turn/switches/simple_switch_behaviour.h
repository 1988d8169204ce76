#pragma once

#include <optional>

#include "core/entities/transform_entity.h"

namespace Drov::inline Element {

/// A switch as the rules see it. Its look is a `SwitchIconScript` in the room's art.
class SimpleSwitchBehaviour : public TransformEntity {
 public:
  bool IsActivated() const { return isActivated_; }
  /// How often it has been turned on in a room with art; every restore counts too.
  int ActivatedCount() const { return activatedCount_; }
  /// Its place in the room's sequence, from 0, if it has one.
  std::optional<int> Order() const;

  void ActivateSwitch(bool state, bool playSound);
  void Assemble(Engine::Vec2 pos, bool isActive, int activatedCount);
  /// It was the last of its group or sequence.
  void Completed() const;

 protected:
  virtual void Activate() {}
  virtual void Deactivate() {}

 private:
  bool isActivated_ = false;
  int activatedCount_ = 0;
};

}  // namespace Drov::inline Element
