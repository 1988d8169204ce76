#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// A band through a list of points, drawn once for each of its materials.
class LineRenderer : public Renderer {
 public:
  struct Material {
    static void Describe(Fields<Material>& fields);

    /// Repeats along the line; a plain band without one.
    Sprite sprite;
    Color color;
    float width = 0.1f;
    /// The units that one repeat of the sprite covers.
    float tileLength = 1;
    bool additive = false;
    /// In repeats; raising it scrolls the sprite towards the line's start.
    float textureOffset = 0;
  };

  static void Describe(Fields<LineRenderer>& fields);

  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points) { points_ = std::move(points); }
  /// Whether the points are in the world rather than in the object's space.
  void SetUseWorldSpace(bool useWorldSpace) { useWorldSpace_ = useWorldSpace; }
  std::vector<Material>& Materials() { return materials_; }

  std::optional<Rect> Bounds() const override;
  void Draw(Graphics& graphics, const Affine& worldToScreen) const override;

 private:
  Affine ToWorld() const { return useWorldSpace_ ? Affine{} : Self()->ToWorld(); }

  std::vector<Vec2> points_;
  bool useWorldSpace_ = false;
  std::vector<Material> materials_ = std::vector<Material>(1);
};

}  // namespace Engine
