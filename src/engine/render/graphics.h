#pragma once

#include <array>
#include <optional>

#include "engine/base/math.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Engine {

class Batcher;

/// How a shape is coloured.
struct Paint {
  /// Multiplies the texture.
  Color color;
  /// From 0 to 1: how far the shape is turned white.
  float flash = 0;
  /// Adds light instead of covering what lies behind.
  bool additive = false;
  /// What a flash turns it to instead of white; its alpha is unused.
  Color flashColor;
};

struct Vertex {
  /// In screen pixels.
  Vec2 position;
  /// In pixels from the texture's top left.
  Vec2 texel;
  /// Multiplies the paint's colour.
  Color color;
};

/// Draws one frame; what is drawn later covers what was drawn earlier.
///
/// Screen pixels count from the bottom left, as `Screen` does. Shapes are gathered into as few draw
/// calls as their overlaps allow, so callers need not group them by texture. An `Affine` argument
/// maps the caller's own space, in which its rectangles are given, to screen pixels.
class Graphics {
 public:
  explicit Graphics(Batcher& batcher) : batcher_(batcher) {}

  /// Nothing is drawn outside the rectangle of screen pixels, until the clip is set to none.
  void SetClip(const std::optional<Rect>& clip);
  const std::optional<Rect>& Clip() const { return clip_; }

  /// Multiplies the colour of every paint from now on.
  void SetTint(Color tint) { tint_ = tint; }

  /// The corners go round the quad in either direction.
  void DrawQuad(const Texture& texture, const std::array<Vertex, 4>& corners, const Paint& paint);
  void DrawTriangle(const Texture& texture, const std::array<Vertex, 3>& corners,
                    const Paint& paint);
  /// Stretches `texels` (pixels from the texture's top left) over `target`, upright.
  void DrawImage(const Texture& texture, const Rect& texels, const Rect& target,
                 const Affine& toScreen, const Paint& paint);
  void Fill(const Rect& target, const Affine& toScreen, const Paint& paint);

  /// Stretches the sprite over `target`; `sprite.Bounds()` gives its own size and pivot.
  void DrawSprite(Sprite sprite, const Rect& target, const Affine& toScreen, const Paint& paint);
  /// Stretches only what lies within the sprite's border. A pixel of the border is `pixelSize` wide
  /// in the caller's space, or less where the target is too small for that.
  void DrawSliced(Sprite sprite, const Rect& target, float pixelSize, const Affine& toScreen,
                  const Paint& paint);
  /// Repeats the sprite from the target's bottom left, cutting the last row and column.
  void DrawTiled(Sprite sprite, const Rect& target, Vec2 tileSize, const Affine& toScreen,
                 const Paint& paint);

  /// One white pixel, for shapes of plain colour.
  static const Texture& White();
  /// The texels of a sprite's page that it covers.
  static Rect Texels(Sprite sprite);

 private:
  Batcher& batcher_;
  std::optional<Rect> clip_;
  Color tint_;
};

}  // namespace Engine
