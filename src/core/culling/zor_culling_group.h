#pragma once

#include <vector>

#include "core/culling/zor_cullable_monobehaviour.h"

namespace Zor::Culling {

ENGINE_ENUM(ECullingGroupObjectArea, Box, Manual);

/// Cullables that are switched together, by a sphere around this object.
class ZorCullingGroup : public Engine::Component {
 public:
  static void Describe(Engine::Fields<ZorCullingGroup>& fields);

  void ForceChangeState(bool enable);
  /// With `Box`, replaces the list by every cullable inside `ObjectsArea`. A group whose data
  /// lists none does this when it wakes.
  void GatherCullables();

  void Awake() override;

  ECullingGroupObjectArea CullingType = ECullingGroupObjectArea::Box;
  float ActivationRadius = 0;
  Engine::Vec2 ObjectsArea;
  std::vector<Engine::Handle<ZorCullableMonobehaviour>> Cullables;
};

}  // namespace Zor::Culling
