#pragma once

#include "engine/scene/object.h"

namespace Drov {

/// Hides its object at the hero's first move.
class SwipeToMoveHint : public Engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Drov
