/*
 * Each frame sizes and tints the shadow by its source's local height, then follows the source
 * sideways at the shadow's own height.
 */
#include "presentation/sprites/shadow_hover.h"

namespace Drov {

void ShadowHover::Describe(Engine::Fields<ShadowHover>& fields) {
  fields.Add("source", &ShadowHover::source_)
      .Add("initialSize", &ShadowHover::initialSize_)
      .Add("scaleMultiplier", &ShadowHover::scaleMultiplier_)
      .Add("colorStart", &ShadowHover::colorStart_)
      .Add("colorEnd", &ShadowHover::colorEnd_);
}

void ShadowHover::Start() { renderer_ = Self()->Get<Engine::Renderer>(); }

void ShadowHover::Update() {
  if (!source_) return;
  const float height = source_->LocalPosition().y * scaleMultiplier_;
  // With an initial size of 1 and a multiplier of 0.5, a height of 1 gives a scale of 0.5 and a
  // tint a quarter of the way.
  const Engine::Vec2 scale = initialSize_ - Engine::Vec2{height, height};
  Self()->SetLocalScale(scale);
  if (renderer_)
    renderer_->SetTint(Lerp(colorStart_, colorEnd_, Engine::Clamp01(scale.x * scale.x)));
  Self()->SetPosition({source_->Position().x, Self()->Position().y});
}

}  // namespace Drov
