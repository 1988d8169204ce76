/*
 * Turns images, fills, sliced and tiled sprites into textured quads and hands them to the batcher
 * with the current tint applied. The rectangle shapes all end in DrawImage, which maps the corners
 * to the screen and pairs them with texels. Texels count downwards and targets upwards, so each
 * shape that splits a sprite has to match its rows in reverse.
 */
#include "engine/render/graphics.h"

#include "engine/render/device/batcher.h"

namespace Engine {
namespace {

/// Where a span is cut so that its two ends keep their lengths, or shrink alike to fit.
std::array<float, 4> Cuts(float from, float to, float firstEnd, float lastEnd) {
  const float ends = firstEnd + lastEnd;
  // From 0 to 10 with ends of 8 and 12, the fit is 0.5 and the cuts are 0, 4, 4 and 10: the middle
  // vanishes and the ends keep their proportion. Without ends, 1 avoids a division by zero.
  const float fit = ends > 0 ? Clamp01((to - from) / ends) : 1;
  return {from, from + firstEnd * fit, to - lastEnd * fit, to};
}

Paint Tinted(Paint paint, Color tint) {
  paint.color = paint.color * tint;
  return paint;
}

}  // namespace

void Graphics::SetClip(const std::optional<Rect>& clip) {
  clip_ = clip;
  batcher_.SetClip(clip);
}

void Graphics::DrawQuad(const Texture& texture, const std::array<Vertex, 4>& corners,
                        const Paint& paint) {
  batcher_.Add(texture, corners, Tinted(paint, tint_));
}

void Graphics::DrawTriangle(const Texture& texture, const std::array<Vertex, 3>& corners,
                            const Paint& paint) {
  batcher_.Add(texture, corners, Tinted(paint, tint_));
}

void Graphics::DrawImage(const Texture& texture, const Rect& texels, const Rect& target,
                         const Affine& toScreen, const Paint& paint) {
  // The target's lowest edge takes the largest texel row, which keeps the image upright.
  DrawQuad(texture,
           {{{toScreen.Point(target.min), {texels.min.x, texels.max.y}},
             {toScreen.Point({target.max.x, target.min.y}), texels.max},
             {toScreen.Point(target.max), {texels.max.x, texels.min.y}},
             {toScreen.Point({target.min.x, target.max.y}), texels.min}}},
           paint);
}

void Graphics::Fill(const Rect& target, const Affine& toScreen, const Paint& paint) {
  DrawImage(White(), {{0, 0}, {1, 1}}, target, toScreen, paint);
}

void Graphics::DrawSprite(Sprite sprite, const Rect& target, const Affine& toScreen,
                          const Paint& paint) {
  if (sprite) DrawImage(sprite.Page(), Texels(sprite), target, toScreen, paint);
}

void Graphics::DrawSliced(Sprite sprite, const Rect& target, float pixelSize,
                          const Affine& toScreen, const Paint& paint) {
  if (!sprite) return;
  const SpriteBorder border = sprite.Border();
  const Rect texels = Texels(sprite);
  const auto x =
      Cuts(target.min.x, target.max.x, border.left * pixelSize, border.right * pixelSize);
  const auto y =
      Cuts(target.min.y, target.max.y, border.bottom * pixelSize, border.top * pixelSize);
  const auto u = Cuts(texels.min.x, texels.max.x, border.left, border.right);
  // Starts with the top border because texel rows run downwards, unlike the cuts of the target
  // above.
  const auto v = Cuts(texels.min.y, texels.max.y, border.top, border.bottom);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Skips empty cells, as left by a border of zero or by a target too small to have a middle.
      if (x[column] >= x[column + 1] || y[row] >= y[row + 1]) continue;
      // Row 0 is the bottom of the target, so it takes the last band of texels, from v[2] to v[3].
      DrawImage(sprite.Page(), {{u[column], v[2 - row]}, {u[column + 1], v[3 - row]}},
                {{x[column], y[row]}, {x[column + 1], y[row + 1]}}, toScreen, paint);
    }
  }
}

void Graphics::DrawTiled(Sprite sprite, const Rect& target, Vec2 tileSize, const Affine& toScreen,
                         const Paint& paint) {
  if (!sprite || tileSize.x <= 0 || tileSize.y <= 0) return;
  const Rect texels = Texels(sprite);
  // The count may be fractional. A target 2.5 tiles wide gets columns 0, 1 and 2, whose parts are
  // 1, 1 and 0.5.
  const Vec2 tiles{target.Size().x / tileSize.x, target.Size().y / tileSize.y};
  for (int row = 0; row < tiles.y; ++row) {
    for (int column = 0; column < tiles.x; ++column) {
      const Vec2 from{static_cast<float>(column), static_cast<float>(row)};
      const Vec2 part{Clamp01(tiles.x - from.x), Clamp01(tiles.y - from.y)};
      const Vec2 shown = texels.Size() * part;
      // A cut tile keeps its lower left part, so it continues the pattern at its natural scale
      // instead of squeezing it.
      DrawImage(sprite.Page(),
                {{texels.min.x, texels.max.y - shown.y}, {texels.min.x + shown.x, texels.max.y}},
                {target.min + from * tileSize, target.min + (from + part) * tileSize}, toScreen,
                paint);
    }
  }
}

const Texture& Graphics::White() {
  static constexpr std::uint8_t kPixel[] = {255, 255, 255, 255};
  // Made on first use and then shared by later fills.
  static const Texture white(1, 1, kPixel);
  return white;
}

Rect Graphics::Texels(Sprite sprite) {
  const PixelRect& region = sprite.Region();
  const Vec2 corner{static_cast<float>(region.x), static_cast<float>(region.y)};
  return {corner, corner + sprite.PixelSize()};
}

}  // namespace Engine
