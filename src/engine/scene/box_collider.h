#pragma once

#include "engine/scene/object.h"

namespace Engine {

/// A rectangular area that moves with its object. Nothing collides with it; others ask for it.
class BoxCollider : public Component {
 public:
  static void Describe(Fields<BoxCollider>& fields) {
    fields.Add("offset", &BoxCollider::offset_).Add("size", &BoxCollider::size_);
  }

  /// In the world.
  Rect Bounds() const { return Self()->ToWorld().Bounds(Rect::Around(offset_, size_)); }

 private:
  Vec2 offset_;
  Vec2 size_{1, 1};
};

}  // namespace Engine
