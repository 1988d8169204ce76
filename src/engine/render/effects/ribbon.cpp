#include "engine/render/effects/ribbon.h"

namespace Engine {
namespace {

/// The cosine of the sharpest bend that is joined; a mitre on a sharper one would spike.
constexpr float kSharpestJoin = 0.5f;

/// The unit normal of the segment that starts at `index`; zero beyond the ends.
Vec2 Normal(std::span<const RibbonPoint> points, std::ptrdiff_t index) {
  if (index < 0 || index + 1 >= std::ssize(points)) return {};
  const Vec2 heading = (points[index + 1].position - points[index].position).Normalized();
  return {-heading.y, heading.x};
}

Vec2 Join(Vec2 own, Vec2 neighbour) {
  return Dot(own, neighbour) < kSharpestJoin ? own : (own + neighbour).Normalized();
}

}  // namespace

void DrawRibbon(Graphics& graphics, std::span<const RibbonPoint> points, Sprite sprite,
                const Affine& toScreen, const Paint& paint) {
  const Rect texels = Graphics::Texels(sprite);
  for (std::ptrdiff_t index = 0; index + 1 < std::ssize(points); ++index) {
    const RibbonPoint& from = points[index];
    const RibbonPoint& to = points[index + 1];
    if (to.along <= from.along) continue;
    const Vec2 normal = Normal(points, index);
    const Vec2 fromSide = Join(normal, Normal(points, index - 1)) * (from.width / 2);
    const Vec2 toSide = Join(normal, Normal(points, index + 1)) * (to.width / 2);

    // An atlas cannot wrap, so the segment is cut wherever the sprite starts anew.
    for (int repeat = FloorToInt(from.along); repeat < to.along; ++repeat) {
      const auto corner = [&](float end, float side) {
        const float along = std::clamp(repeat + end, from.along, to.along);
        const float t = (along - from.along) / (to.along - from.along);
        return Vertex{
            toScreen.Point(Lerp(from.position + fromSide * side, to.position + toSide * side, t)),
            texels.min + texels.Size() * Vec2{along - repeat, (1 - side) / 2},
            Lerp(from.color, to.color, t)};
      };
      graphics.DrawQuad(sprite.Page(), {corner(0, -1), corner(1, -1), corner(1, 1), corner(0, 1)},
                        paint);
    }
  }
}

}  // namespace Engine
