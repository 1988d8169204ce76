#pragma once

#include "engine/base/math.h"

namespace Engine {

/// A component that also derives from this hears, while enabled, what happens to its object.
class InterfaceListener {
 public:
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  /// While selected. `direction` is a unit step along one axis. The object's control hears it
  /// first, so the selection may have moved on already.
  virtual void OnMove(Vec2 /*direction*/) {}
  virtual void OnCancel() {}
  /// The mouse came over the object's control, or a finger landed on it.
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}

 protected:
  ~InterfaceListener() = default;
};

}  // namespace Engine
