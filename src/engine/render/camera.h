#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace Engine {

/// An upright orthographic view of the world, centred on its object and filling the screen.
/// The viewport runs from (0, 0) at the screen's bottom left to (1, 1) at its top right.
class Camera : public Component {
 public:
  static void Describe(Fields<Camera>& fields);

  /// The enabled cameras, in the order they were enabled.
  static const std::vector<Camera*>& All();
  /// The enabled camera tagged "MainCamera", or else the first; null when there is none.
  static Camera* Main();

  /// Half the height of the view, in units. A window too narrow for the camera's `minAspect`
  /// shows more height rather than less width.
  float OrthographicSize() const { return size_; }
  void SetOrthographicSize(float size) { size_ = size; }
  /// A camera of greater depth is drawn over one of less.
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  /// None leaves what deeper cameras have drawn.
  const std::optional<Color>& ClearColor() const { return clearColor_; }
  /// Drawn after the canvases instead of before them.
  bool IsOverInterface() const { return overInterface_; }

  /// The object layers it draws. When empty, it draws those that no other enabled camera names.
  const std::vector<std::string>& CullingMask() const { return cullingMask_; }
  bool Sees(std::string_view layer) const;

  /// The part of the world that is in view.
  Rect View() const;
  Affine WorldToScreen() const;
  Vec2 WorldToScreenPoint(Vec2 point) const { return WorldToScreen().Point(point); }
  Vec2 ScreenToWorldPoint(Vec2 point) const;
  Vec2 WorldToViewportPoint(Vec2 point) const;
  Vec2 ViewportToWorldPoint(Vec2 point) const;
  Vec2 ScreenToViewportPoint(Vec2 point) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Names(std::string_view layer) const;

  float size_ = 5;
  float minAspect_ = 1.5f;
  float depth_ = 0;
  std::optional<Color> clearColor_;
  bool overInterface_ = false;
  std::vector<std::string> cullingMask_;
};

}  // namespace Engine
