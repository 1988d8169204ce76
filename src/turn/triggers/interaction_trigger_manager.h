#pragma once

#include "core/framework/base_component.h"

namespace Drov {

/// Holds a scripted event of a room.
class InteractionTriggerManager : public BaseComponent {
 public:
  /// Only an active one may fire.
  bool IsActive() const { return isActive_; }
  void SetIsActive(bool active) { isActive_ = active; }

 private:
  bool isActive_ = true;
};

}  // namespace Drov
