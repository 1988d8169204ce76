/*
 * Fits interface rectangles to the screen: one class anchors a panel to the safe area, the other
 * insets an overlay every frame.
 */
#include "presentation/platform/safe_area.h"

#include "engine/platform/screen.h"

namespace Drov {

Engine::Rect SafeAreaAnchor::GetSafeArea() { return Engine::Screen::SafeArea(); }

void SafeAreaAnchor::Awake() {
  panel_ = Self()->Get<Engine::RectTransform>();
  if (!panel_ || GetSafeArea() == lastSafeArea_) return;
  lastSafeArea_ = GetSafeArea();
  const Engine::Vec2 screen = Engine::Screen::Size();
  // Anchors are fractions of the parent, so pixels are divided by the screen size: on a width of
  // 2400, a safe area from 120 to 2280 gives 0.05 and 0.95.
  panel_->SetAnchorMin({lastSafeArea_.min.x / screen.x, lastSafeArea_.min.y / screen.y});
  panel_->SetAnchorMax({lastSafeArea_.max.x / screen.x, lastSafeArea_.max.y / screen.y});
}

void GUISafeAreaOverlay::Describe(Engine::Fields<GUISafeAreaOverlay>& fields) {
  fields.Add("overlay", &GUISafeAreaOverlay::overlay_)
      .Add("borderSizePercentage", &GUISafeAreaOverlay::borderSizePercentage_);
}

void GUISafeAreaOverlay::Update() {
  if (!overlay_) return;
  // Multiplying first matters in whole numbers: 1920 * 5 / 200 is 48 pixels a side, whereas 5 /
  // 200 would be 0.
  const int x = Engine::Screen::Width() * borderSizePercentage_ / 200;
  const int y = Engine::Screen::Height() * borderSizePercentage_ / 200;
  const Engine::Vec2 inset{static_cast<float>(x), static_cast<float>(y)};
  overlay_->SetOffsetMin(inset);
  overlay_->SetOffsetMax(-inset);
}

}  // namespace Drov
