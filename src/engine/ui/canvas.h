#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace Engine {

class Graphics;

/// Shows the interface below its object, over the world, in hierarchy order; sprites and particles
/// below it are drawn in their places too, sorted among their neighbours, and by no camera.
/// Disabled, it shows nothing and takes no input.
///
/// Below a canvas, world positions are canvas units from the middle of the screen. The screen is
/// at least 1280 by 720 of them, and more along the side that is longer than 16:9 has it.
class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceSize{1280, 720};

  static void Describe(Fields<Canvas>& fields);

  /// Screen pixels to a canvas unit.
  static float ScaleFactor();
  static Rect ScreenRect();
  static Affine ToScreen();

  /// Higher orders cover lower ones. A canvas within another that has no order of its own is drawn
  /// in its place in the hierarchy.
  int Order() const { return order_.value_or(0); }
  void SetOrder(int order) { order_ = order; }
  /// Canvas units to a cell, for pictures of the world.
  float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }

  /// Whether it is drawn by itself rather than as a part of the canvas around it.
  bool StandsAlone() const { return order_ || IsOutermost(); }
  /// Those that stand alone and are showing, back to front. Good until the next call.
  static const std::vector<Canvas*>& Showing();
  static void DrawAll(Graphics& graphics);
  /// For the runtime, once everything has moved.
  static void LayOutAll();

  void Awake() override;
  void OnDestroy() override;

 private:
  bool IsOutermost() const;

  std::optional<int> order_;
  float referencePixelsPerUnit_ = 64;
};

}  // namespace Engine
