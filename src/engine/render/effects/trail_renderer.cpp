/*
 * Records where the object has been and turns those samples into a ribbon, once per present.
 * Ageing, adding and dropping samples come first, since the ribbon is rebuilt from what remains.
 * Bounds and drawing read only the finished ribbon, so they agree within a frame.
 */
#include "engine/render/effects/trail_renderer.h"

namespace Engine {

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
  fields.Inherit<Renderer>()
      .Add("sprite", &TrailRenderer::sprite_)
      .Animatable("time", &TrailRenderer::Duration, &TrailRenderer::SetDuration)
      .Animatable("width", &TrailRenderer::width_)
      .Add("widthOverLife", &TrailRenderer::widthOverLife_)
      .Add("colorOverLife", &TrailRenderer::colorOverLife_);
}

void TrailRenderer::SetDuration(float seconds) {
  duration_ = seconds;
  // Present returns early at this duration, so without the wipe the last ribbon would stay on
  // screen.
  if (seconds <= 0) Clear();
}

void TrailRenderer::Clear() {
  samples_.clear();
  ribbon_.clear();
}

void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  Clear();
}

void TrailRenderer::Present() {
  if (duration_ <= 0) return;
  const Vec2 position = Self()->Position();
  // An object at rest keeps one fresh sample, from which its next move starts.
  if (samples_.size() == 1) samples_[0].age = 0;
  for (Sample& sample : samples_) sample.age += Time::Delta();
  if (samples_.empty() || samples_.back().position != position) samples_.push_back({position});
  // The oldest stays until the next has faded too, so the tail shrinks smoothly.
  while (samples_.size() > 1 && samples_[1].age >= duration_) samples_.erase(samples_.begin());

  ribbon_.clear();
  if (samples_.size() < 2) return;
  // Samples are spread evenly along the sprite whatever the distance between them: five get 0,
  // 0.25, 0.5, 0.75 and 1, so the sprite spans the trail exactly once.
  const float oldest = static_cast<float>(samples_.size() - 1);
  for (const Sample& sample : samples_) {
    const float life = sample.age / duration_;
    ribbon_.push_back({sample.position, width_ * widthOverLife_.At(life), colorOverLife_.At(life),
                       static_cast<float>(ribbon_.size()) / oldest});
  }
}

std::optional<Rect> TrailRenderer::Bounds() const {
  // Cameras skip a renderer without bounds.
  if (ribbon_.empty()) return std::nullopt;
  Rect bounds{ribbon_[0].position, ribbon_[0].position};
  for (const RibbonPoint& point : ribbon_) bounds = bounds.Including(point.position);
  return bounds.Expanded(width_);
}

void TrailRenderer::Draw(Graphics& graphics, const Affine& worldToScreen) const {
  DrawRibbon(graphics, ribbon_, sprite_, worldToScreen, BasePaint());
}

}  // namespace Engine
