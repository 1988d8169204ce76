#pragma once

#include "core/framework/base_component.h"

namespace Drov::inline Utils {

/// Sorts an object and its children near order 0, in front of all that is sorted by row.
class OrderLayerChanger : public BaseComponent {
 public:
  void Start() override;
};

}  // namespace Drov::inline Utils
