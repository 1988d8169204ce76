/*
 * Waits for the game root, then registers one sphere per listed group with an engine culling group
 * and forwards each visibility change to the group at the same index.
 */
#include "core/culling/zor_culling_group_manager.h"

#include "core/scenes/game_manager.h"

namespace Zor::Culling {

void ZorCullingGroupManager::Describe(Engine::Fields<ZorCullingGroupManager>& fields) {
  fields.Add("ZorCullingGroups", &ZorCullingGroupManager::ZorCullingGroups);
}

void ZorCullingGroupManager::Start() { StartRoutine(WatchMainCamera()); }

Engine::Routine ZorCullingGroupManager::WatchMainCamera() {
  while (!Drov::GameManager::Instance()) co_await Engine::NextFrame();

  std::vector<Engine::BoundingSphere> spheres;
  for (const ZorCullingGroup* group : ZorCullingGroups) {
    // An empty entry still gets a default sphere: skipping entry 1 would make sphere 1 stand for
    // group 2.
    spheres.push_back(
        group ? Engine::BoundingSphere{group->Self()->Position(), group->ActivationRadius}
              : Engine::BoundingSphere{});
  }
  // On this object, so that it is destroyed with the manager.
  auto* watcher = Self()->Add<Engine::CullingGroup>();
  // The camera is read once, so a later change of the root's main camera is not followed.
  watcher->SetTargetCamera(Drov::GameManager::Instance()->MainCamera());
  watcher->SetBoundingSpheres(spheres);
  watcher->OnStateChanged.Subscribe(this, &ZorCullingGroupManager::StateChangedMethod);
}

void ZorCullingGroupManager::StateChangedMethod(Engine::CullingGroupEvent event) {
  if (ZorCullingGroup* group = ZorCullingGroups.at(event.index))
    group->ForceChangeState(event.isVisible);
}

}  // namespace Zor::Culling
