#pragma once

#include "engine/render/effects/curves.h"
#include "engine/render/effects/ribbon.h"
#include "engine/render/renderer.h"

namespace Engine {

/// A band along the path that its object took lately. The sprite's right edge is at the object.
class TrailRenderer : public Renderer {
 public:
  static void Describe(Fields<TrailRenderer>& fields);

  /// The seconds of game time for which a point of the path shows. Zero wipes the trail at once.
  float Duration() const { return duration_; }
  void SetDuration(float seconds);
  void Clear();

  std::optional<Rect> Bounds() const override;
  void Draw(Graphics& graphics, const Affine& worldToScreen) const override;

  void Present() override;
  void OnDisable() override;

 private:
  struct Sample {
    Vec2 position;
    float age = 0;
  };

  Sprite sprite_;
  float duration_ = 0.2f;
  float width_ = 0.5f;
  Curve<float> widthOverLife_{{1, 0}};
  Curve<Color> colorOverLife_{{kWhite, kWhite.WithAlpha(0)}};

  /// Oldest first.
  std::vector<Sample> samples_;
  std::vector<RibbonPoint> ribbon_;
};

}  // namespace Engine
