/*
 * Steps a strength between 0 and 1 and writes the rim width it gives, swelling and shrinking on a
 * sine wave, to the outline of each listed sprite.
 */
#include "engine/render/effects/sprite_highlight.h"

namespace Engine {
namespace {

constexpr float kFadeSeconds = 0.12f;
constexpr double kPulseRadiansPerSecond = 5;
constexpr float kPulseDepth = 0.25f;

}  // namespace

void SpriteHighlight::Describe(Fields<SpriteHighlight>& fields) {
  fields.Add("sprites", &SpriteHighlight::sprites_)
      .Add("color", &SpriteHighlight::color_)
      .Add("width", &SpriteHighlight::width_)
      .Animatable("shown", &SpriteHighlight::shown_);
}

void SpriteHighlight::Awake() {
  if (!sprites_.empty()) return;
  const auto found = Self()->GetAllInChildren<SpriteRenderer>(Include::Inactive);
  sprites_.assign(found.begin(), found.end());
}

void SpriteHighlight::Present() {
  // The step that brings the strength down to 0 still gets past this line, so it writes the zero
  // width that removes the rim; later frames leave the outlines alone.
  if (!shown_ && strength_ == 0) return;
  strength_ = Clamp01(strength_ + (shown_ ? 1 : -1) * Time::Delta(Clock::Real) / kFadeSeconds);
  const auto pulse = static_cast<float>(std::sin(Time::Now(Clock::Real) * kPulseRadiansPerSecond));
  SetRim(width_ * strength_ * (1 + kPulseDepth * pulse));
}

void SpriteHighlight::OnDisable() {
  strength_ = 0;
  SetRim(0);
}

void SpriteHighlight::SetRim(float width) const {
  for (SpriteRenderer* sprite : sprites_) {
    if (sprite) sprite->SetOutline({color_, width});
  }
}

}  // namespace Engine
