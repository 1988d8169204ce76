#pragma once

#include "engine/base/event.h"
#include "engine/render/camera.h"

namespace Engine {

struct BoundingSphere {
  Vec2 position;
  float radius = 0;
};

struct CullingGroupEvent {
  int index = 0;
  bool isVisible = false;
};

/// Tells, once a step, which of its spheres have entered or left a camera's view.
class CullingGroup : public Component {
 public:
  void SetTargetCamera(Camera* camera) { camera_ = camera; }
  /// They begin as invisible.
  void SetBoundingSpheres(const std::vector<BoundingSphere>& spheres);
  /// Raised for every change.
  Event<CullingGroupEvent> OnStateChanged;

  void Present() override;

 private:
  struct Watched {
    BoundingSphere sphere;
    bool visible = false;
  };

  Handle<Camera> camera_;
  std::vector<Watched> watched_;
};

}  // namespace Engine
