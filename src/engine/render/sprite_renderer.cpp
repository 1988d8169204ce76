/*
 * Draws one sprite stretched, sliced or tiled, optionally with a rim. LocalBounds gives the
 * rectangle around the pivot and ToWorld adds the flips; Bounds and Draw both build on these two,
 * so the reported area and the drawn shape agree on size and mirroring.
 */
#include "engine/render/sprite_renderer.h"

namespace Engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
  fields.Inherit<Renderer>()
      .Animatable("sprite", &SpriteRenderer::sprite_)
      .Animatable("flipX", &SpriteRenderer::flipX_)
      .Animatable("flipY", &SpriteRenderer::flipY_)
      .Animatable("size", &SpriteRenderer::Size, &SpriteRenderer::SetSize)
      .Add("drawMode", &SpriteRenderer::drawMode_);
}

Rect SpriteRenderer::LocalBounds() const {
  if (!size_) return sprite_.Bounds();
  // Keeps the pivot at the origin for any size: pivot (0.5, 0) and size (4, 2) give (-2, 0) to (2,
  // 2).
  const Vec2 corner = -sprite_.Pivot() * *size_;
  return {corner, corner + *size_};
}

Affine SpriteRenderer::ToWorld() const {
  const Affine& object = Self()->ToWorld();
  // Negating an axis but keeping the origin mirrors the sprite about its pivot.
  return {flipX_ ? -object.xAxis : object.xAxis, flipY_ ? -object.yAxis : object.yAxis,
          object.origin};
}

std::optional<Rect> SpriteRenderer::Bounds() const {
  if (!sprite_) return std::nullopt;
  return ToWorld().Bounds(LocalBounds());
}

void SpriteRenderer::Draw(Graphics& graphics, const Affine& worldToScreen) const {
  const Affine toScreen = worldToScreen * ToWorld();
  if (outline_.width > 0) {
    // A full flash paints the shape in the outline's colour, while the alpha follows the
    // renderer's, so the rim fades along with the sprite.
    const Paint rim{.color = kWhite.WithAlpha(outline_.color.a * Alpha()),
                    .flash = 1,
                    .flashColor = outline_.color};
    // Eight copies, at 0 to 315 degrees, are shifted outwards by the width. They go first so that
    // the sprite covers their middle.
    for (float angle = 0; angle < 360; angle += 45) {
      DrawShape(graphics, toScreen * Affine{.origin = Vec2::FromAngle(angle) * outline_.width},
                rim);
    }
  }
  DrawShape(graphics, toScreen, BasePaint());
}

void SpriteRenderer::DrawShape(Graphics& graphics, const Affine& toScreen,
                               const Paint& paint) const {
  switch (drawMode_) {
    case DrawMode::Stretched:
      return graphics.DrawSprite(sprite_, LocalBounds(), toScreen, paint);
    case DrawMode::Sliced:
      // Borders are in pixels, so this passes units per pixel: 100 pixels per unit give 0.01.
      return graphics.DrawSliced(sprite_, LocalBounds(), 1 / sprite_.PixelsPerUnit(), toScreen,
                                 paint);
    case DrawMode::Tiled:
      return graphics.DrawTiled(sprite_, LocalBounds(), sprite_.Size(), toScreen, paint);
  }
}

}  // namespace Engine
