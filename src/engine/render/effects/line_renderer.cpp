/*
 * Builds a ribbon from the points for each material in turn and draws it, so later materials lie
 * over earlier ones. `Bounds` and `Draw` share `ToWorld`, which keeps the reported area in step
 * with the picture.
 */
#include "engine/render/effects/line_renderer.h"

#include "engine/render/effects/ribbon.h"

namespace Engine {
namespace {

constexpr float kShortestTile = 0.01f;

}  // namespace

void LineRenderer::Material::Describe(Fields<Material>& fields) {
  fields.Add("sprite", &Material::sprite)
      .Add("color", &Material::color)
      .Add("width", &Material::width)
      .Add("tileLength", &Material::tileLength)
      .Add("additive", &Material::additive);
}

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
  fields.Inherit<Renderer>()
      .Add("points", &LineRenderer::points_)
      .Add("useWorldSpace", &LineRenderer::useWorldSpace_)
      .Add("materials", &LineRenderer::materials_);
}

std::optional<Rect> LineRenderer::Bounds() const {
  if (points_.size() < 2) return std::nullopt;
  Rect bounds{points_[0], points_[0]};
  for (Vec2 point : points_) bounds = bounds.Including(point);
  // The widest band counts. Half its width is added before the transform, so it scales with the
  // object.
  float width = 0;
  for (const Material& material : materials_) width = std::max(width, material.width);
  return ToWorld().Bounds(bounds.Expanded(width / 2));
}

void LineRenderer::Draw(Graphics& graphics, const Affine& worldToScreen) const {
  // Shared by all line renderers to reuse its memory, so two must not draw at the same time on
  // different threads.
  static std::vector<RibbonPoint> ribbon;
  for (const Material& material : materials_) {
    ribbon.clear();
    // Whole repeats look alike, so the fraction is enough: 2.25 becomes 0.25 and -0.25 becomes
    // 0.75.
    float along = material.textureOffset - std::floor(material.textureOffset);
    for (Vec2 point : points_) {
      if (!ribbon.empty()) {
        along +=
            Distance(ribbon.back().position, point) / std::max(material.tileLength, kShortestTile);
      }
      ribbon.push_back({point, material.width, material.color, along});
    }
    Paint paint = BasePaint();
    paint.additive |= material.additive;
    DrawRibbon(graphics, ribbon, material.sprite, worldToScreen * ToWorld(), paint);
  }
}

}  // namespace Engine
