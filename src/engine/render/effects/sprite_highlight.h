#pragma once

#include "engine/render/sprite_renderer.h"

namespace Engine {

/// Draws a pulsing rim around the sprites of its object and its children while it is shown.
class SpriteHighlight : public Component {
 public:
  static void Describe(Fields<SpriteHighlight>& fields);

  bool Shown() const { return shown_; }
  void SetShown(bool shown) { shown_ = shown; }

  void Awake() override;
  void Present() override;
  void OnDisable() override;

 private:
  void SetRim(float width) const;

  /// Those below the object, unless data lists others.
  std::vector<Handle<SpriteRenderer>> sprites_;
  Color color_{1, 0.9f, 0.55f};
  float width_ = 0.045f;
  bool shown_ = false;
  /// From 0 to 1, following `shown_`.
  float strength_ = 0;
};

}  // namespace Engine
