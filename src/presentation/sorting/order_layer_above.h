#pragma once

#include "core/framework/base_component.h"

namespace Drov::inline Utils {

/// Sorts an object into its row once, with each level of its children one step further behind.
class OrderLayerAbove : public BaseComponent {
 public:
  void Awake() override;
};

}  // namespace Drov::inline Utils
