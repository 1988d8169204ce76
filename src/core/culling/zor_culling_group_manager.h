#pragma once

#include <vector>

#include "core/culling/zor_culling_group.h"
#include "engine/render/culling_group.h"

namespace Zor::Culling {

/// Switches each of its groups as the group's sphere enters and leaves the main camera's view.
class ZorCullingGroupManager : public Engine::Component {
 public:
  static void Describe(Engine::Fields<ZorCullingGroupManager>& fields);

  void StateChangedMethod(Engine::CullingGroupEvent event);

  void Start() override;

  /// The spheres are taken once, when the game root is there.
  std::vector<Engine::Handle<ZorCullingGroup>> ZorCullingGroups;

 private:
  Engine::Routine WatchMainCamera();
};

}  // namespace Zor::Culling
