#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Engine {
class CanvasGroup;
}

namespace Drov::inline HUD {

/// A part of the HUD that leaves the world map's level nodes and blockers in sight: while one is
/// under it, it fades (needing a `CanvasGroup`), or it slides along the bottom to a clear place.
class HUDKeepClear : public Engine::Component {
 public:
  static void Describe(Engine::Fields<HUDKeepClear>& fields);

  void Awake() override;
  void LateUpdate() override;

 private:
  /// In canvas units, the shown children's, or the object's own without any.
  Engine::Rect Area() const;
  bool IsClear(const Engine::Rect& area) const;
  void FindMarks();
  void Fade(float delta);
  void Slide(float delta);

  bool slide_ = false;
  float fadedAlpha_ = 0.3f;
  /// How fast it fades or moves: the share of the way a second, about.
  float speed_ = 10;

  Engine::Handle<Engine::CanvasGroup> group_;
  Engine::Vec2 home_;
  float offset_ = 0;
  /// What it keeps clear of, in canvas units, as the camera shows them in this step.
  std::vector<Engine::Rect> marks_;
  std::vector<Engine::Handle<Engine::Object>> markObjects_;
  int framesToSearch_ = 0;
};

}  // namespace Drov::inline HUD
