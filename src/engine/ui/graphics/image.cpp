/*
 * Draws a sprite or a plain rectangle, whole, sliced or partly filled. Draw settles the colour and
 * the transform, then sends a fill below 1 to DrawFilled, which builds its own quad or triangles,
 * and a full image to the matching call of the graphics. Target gives all of them the same
 * rectangle.
 */
#include "engine/ui/graphics/image.h"

#include "engine/render/graphics.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/layout/rect_transform.h"

namespace Engine {
namespace {

/// The corners of the filled part of the unit square.
std::array<Vec2, 4> FilledQuad(Image::FillFrom from, float amount) {
  Rect part{{0, 0}, {1, 1}};
  if (from == Image::FillFrom::Left) part.max.x = amount;
  // A fill of 0.25 from the right moves the left side to 0.75.
  if (from == Image::FillFrom::Right) part.min.x = 1 - amount;
  if (from == Image::FillFrom::Bottom) part.max.y = amount;
  if (from == Image::FillFrom::Top) part.min.y = 1 - amount;
  return {{part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}}};
}

/// Where a clock's hand meets the unit square's edge after that share of a turn.
Vec2 RimPoint(float turn) {
  // The angle falls as the turn grows, which makes it clockwise from the top. A turn of 0.125
  // points at 45 degrees, and dividing by twice the longer component stretches the hand to the
  // corner (1, 1).
  const Vec2 hand = Vec2::FromAngle(90 - 360 * turn);
  return Vec2{0.5f, 0.5f} + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
  fields.Inherit<Graphic>()
      .Animatable("sprite", &Image::sprite_)
      .Add("borderScale", &Image::borderScale_)
      .Add("keepAspect", &Image::keepAspect_)
      .Add("additive", &Image::additive_)
      .Animatable("flash", &Image::flash_)
      .Animatable("fillAmount", &Image::fillAmount_)
      .Add("fillFrom", &Image::fillFrom_);
}

void Image::Draw(Graphics& graphics, const Appearance& appearance) const {
  const Paint paint{DrawnColor(appearance), flash_, additive_};
  if (paint.color.a <= 0 || fillAmount_ <= 0) return;
  const Affine toScreen = appearance.worldToScreen * Self()->ToWorld();
  const Sprite sprite = ShownSprite();
  // Tested before the border, so a partly filled sprite is stretched as a whole and not sliced.
  if (fillAmount_ < 1) {
    DrawFilled(graphics, toScreen, paint);
  } else if (!sprite) {
    graphics.Fill(Target(), toScreen, paint);
  } else if (sprite.Border() == SpriteBorder{}) {
    graphics.DrawSprite(sprite, Target(), toScreen, paint);
  } else {
    graphics.DrawSliced(sprite, Target(), borderScale_, toScreen, paint);
  }
}

Rect Image::Target() const {
  const Rect area = RectOf(*Self());
  if (!keepAspect_ || !ShownSprite()) return area;
  const Vec2 shape = ShownSprite().PixelSize();
  // The smaller ratio lets the whole sprite fit: 200 by 100 pixels in an area of 100 by 100 become
  // 100 by 50, centred.
  return Rect::Around(area.Center(),
                      shape * std::min(area.Size().x / shape.x, area.Size().y / shape.y));
}

void Image::DrawFilled(Graphics& graphics, const Affine& toScreen, const Paint& paint) const {
  const Sprite sprite = ShownSprite();
  const Texture& texture = sprite ? sprite.Page() : Graphics::White();
  // Without a sprite the texels shrink to the middle point of the white texture, so plain colour
  // takes the same path.
  const Rect texels = sprite ? Graphics::Texels(sprite) : Rect::Around({0.5f, 0.5f}, {});
  const Rect target = Target();
  const auto at = [&](Vec2 share) {
    // Shares run upwards and texels downwards, hence the flipped y.
    return Vertex{toScreen.Point(target.min + target.Size() * share),
                  texels.min + texels.Size() * Vec2{share.x, 1 - share.y}};
  };
  if (fillFrom_ != FillFrom::Radial) {
    const auto quad = FilledQuad(fillFrom_, fillAmount_);
    graphics.DrawQuad(texture, {at(quad[0]), at(quad[1]), at(quad[2]), at(quad[3])}, paint);
    return;
  }
  // The square's corners lie on odd multiples of an eighth of a turn, so these steps meet each
  // corner and the outline follows the edges. A fill of 0.3 makes three triangles, ending at
  // 0.125, 0.25 and 0.3.
  constexpr float kOctant = 0.125f;
  for (float turn = 0; turn < fillAmount_; turn += kOctant) {
    const float end = std::min(turn + kOctant, fillAmount_);
    graphics.DrawTriangle(texture, {at({0.5f, 0.5f}), at(RimPoint(turn)), at(RimPoint(end))},
                          paint);
  }
}

}  // namespace Engine
