#pragma once

#include "engine/scene/object.h"

namespace Engine {

/// Base of things in the world that are tapped on their object's `BoxCollider`, as the main camera
/// shows it. Controls and blocking graphics lie in front of them.
class WorldButton : public Component {
 public:
  /// The front one that takes presses at a point in screen pixels, or null.
  static WorldButton* At(Vec2 screenPoint);

  /// While it does not, touches pass it by.
  virtual bool TakesPresses() const { return true; }
  /// A touch that began on the collider was lifted over it.
  virtual void OnReleasedOver() = 0;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
