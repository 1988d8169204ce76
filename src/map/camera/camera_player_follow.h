#pragma once

#include "engine/scene/component.h"

namespace Drov {

/// While enabled, pulls its camera towards the hero: the farther the hero, the harder.
class CameraPlayerFollow : public Engine::Component {
 public:
  static void Describe(Engine::Fields<CameraPlayerFollow>& fields);

  float Velocity() const { return velocity_; }
  void SetVelocity(float velocity) { velocity_ = velocity; }

  void OnEnable() override { vecZero_ = {}; }
  void LateUpdate() override;

 private:
  float velocity_ = 1;
  /// The smoothing's running velocity.
  Engine::Vec2 vecZero_;
  /// Closer than this, the camera rests.
  float minDistanceCap_ = 0.1f;
};

}  // namespace Drov
