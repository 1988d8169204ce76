#pragma once

#include "engine/ui/layout/rect_transform.h"

namespace Drov {

/// Anchors its object on the part of the screen that no notch hides, once, when it wakes.
class SafeAreaAnchor : public Engine::Component {
 public:
  void Awake() override;
  static Engine::Rect GetSafeArea();

 private:
  Engine::Handle<Engine::RectTransform> panel_;
  Engine::Rect lastSafeArea_;
};

/// Keeps a rectangle inside the screen's edges, by half of a percentage on each side.
class GUISafeAreaOverlay : public Engine::Component {
 public:
  static void Describe(Engine::Fields<GUISafeAreaOverlay>& fields);
  void Update() override;

 private:
  Engine::Handle<Engine::RectTransform> overlay_;
  int borderSizePercentage_ = 0;
};

}  // namespace Drov
