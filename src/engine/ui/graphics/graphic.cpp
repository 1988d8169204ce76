/*
 * Holds a graphic's colour and a second alpha that can fade on its own, and combines them with the
 * canvas's tint when drawing.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/ui/canvas_walk.h"

namespace Engine {

void Graphic::Describe(Fields<Graphic>& fields) {
  fields.Animatable("color", &Graphic::color_)
      .Animatable("alpha", &Graphic::Alpha, &Graphic::SetAlpha)
      .Add("blocks", &Graphic::blocks_);
}

void Graphic::SetRenderedAlpha(float alpha) {
  crossFade_.Kill();
  renderedAlpha_ = alpha;
}

void Graphic::CrossFadeAlpha(float alpha, float seconds, Clock clock) {
  if (seconds <= 0) return SetRenderedAlpha(alpha);
  // The old fade has to end first, or two tweens would write the same alpha.
  crossFade_.Kill();
  crossFade_ = Tween::Value(
      this, [this] { return renderedAlpha_; }, [this](float value) { renderedAlpha_ = value; },
      alpha, seconds);
  crossFade_.SetEase(Ease::Linear).SetClock(clock);
}

Color Graphic::DrawnColor(const Appearance& appearance) const {
  // A colour alpha of 0.8 at a rendered alpha of 0.5 gives 0.4 before the tint.
  return color_.WithAlpha(color_.a * renderedAlpha_) * appearance.tint;
}

}  // namespace Engine
