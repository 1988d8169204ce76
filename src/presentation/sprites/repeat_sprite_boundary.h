#pragma once

#include "core/framework/base_component.h"

namespace Drov {

/// Replaces a sprite that is stretched vertically by a column of unstretched copies, downwards.
class RepeatSpriteBoundary : public BaseComponent {
 public:
  void Awake() override;
};

}  // namespace Drov
