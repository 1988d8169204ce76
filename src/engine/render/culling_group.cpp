/*
 * Tests each sphere against the target camera's view in `Present` and raises an event where the
 * answer differs from the stored one. Without a camera the stored answers stay as they are.
 */
#include "engine/render/culling_group.h"

namespace Engine {

void CullingGroup::SetBoundingSpheres(const std::vector<BoundingSphere>& spheres) {
  watched_.clear();
  for (const BoundingSphere& sphere : spheres) watched_.push_back({sphere});
}

void CullingGroup::Present() {
  if (!camera_) return;
  const Rect view = camera_->View();
  for (int index = 0; index < std::ssize(watched_); ++index) {
    const BoundingSphere sphere = watched_[index].sphere;
    // The view's nearest point to the centre; for a centre inside the view it is the centre
    // itself.
    const Vec2 nearest{std::clamp(sphere.position.x, view.min.x, view.max.x),
                       std::clamp(sphere.position.y, view.min.y, view.max.y)};
    const bool visible = Distance(nearest, sphere.position) <= sphere.radius;
    if (std::exchange(watched_[index].visible, visible) != visible) {
      OnStateChanged.Raise({index, visible});
    }
  }
}

}  // namespace Engine
