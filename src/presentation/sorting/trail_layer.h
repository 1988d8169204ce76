#pragma once

#include "core/framework/base_component.h"

namespace Drov {

/// Lays its object's trail on the floor, under everything that stands.
class TrailLayer : public BaseComponent {
 public:
  void Start() override;
};

}  // namespace Drov
