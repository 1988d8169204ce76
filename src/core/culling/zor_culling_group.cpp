/*
 * Holds a list of cullables, takes them out of their own visibility handling on waking, and passes
 * one on/off state to them all.
 */
#include "core/culling/zor_culling_group.h"

#include "engine/scene/world.h"

namespace Zor::Culling {

void ZorCullingGroup::Describe(Engine::Fields<ZorCullingGroup>& fields) {
  fields.Add("CullingType", &ZorCullingGroup::CullingType)
      .Add("ActivationRadius", &ZorCullingGroup::ActivationRadius)
      .Add("ObjectsArea", &ZorCullingGroup::ObjectsArea)
      .Add("Cullables", &ZorCullingGroup::Cullables);
}

void ZorCullingGroup::Awake() {
  if (Cullables.empty()) GatherCullables();
  for (ZorCullableMonobehaviour* cullable : Cullables) {
    if (cullable) cullable->ManagedByCullingGroup = true;
  }
}

void ZorCullingGroup::GatherCullables() {
  // A manual group keeps the list it was given, even an empty one.
  if (CullingType != ECullingGroupObjectArea::Box) return;
  const auto box = Engine::Rect::Around(Self()->Position(), ObjectsArea);
  Cullables.clear();
  for (auto* cullable :
       Engine::World::FindAll<ZorCullableMonobehaviour>(Engine::Include::Inactive)) {
    // Only the object's position is tested, so a large object whose origin lies outside the box is
    // left out, however far it reaches in.
    if (box.Contains(cullable->Self()->Position())) Cullables.emplace_back(cullable);
  }
}

void ZorCullingGroup::ForceChangeState(bool enable) {
  for (ZorCullableMonobehaviour* cullable : Cullables) {
    if (cullable) cullable->ForceChangeState(enable);
  }
}

}  // namespace Zor::Culling
