/*
 * Changes colour, visibility or opacity over time. `Pulse` works out a colour from the clock and
 * hands it to the virtual `Paint`, which `PulseUI` overrides to colour an image instead of a
 * renderer. `Flicker` draws a random number in each update, while `ImageGlow` leaves its fade to a
 * tween.
 */
#include "presentation/widgets/colour_effects.h"

#include <cmath>

#include "core/settings/game_global_variables.h"
#include "core/time/tween_map.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/image.h"
#include "presentation/widgets/widget_random.h"

namespace Drov {

void Pulse::Describe(Engine::Fields<Pulse>& fields) {
  fields.Add("duration", &Pulse::duration_)
      .Add("colorStart", &Pulse::colorStart_)
      .Add("colorEnd", &Pulse::colorEnd_);
}

void Pulse::Update() {
  if (duration_ <= 0) return;
  const auto phase = static_cast<float>(std::fmod(Engine::Time::Now() / duration_, 2));
  // The phase runs from 0 to 2 and is folded into 0, 1, 0. With a duration of 2, second 3 gives
  // phase 1.5 and a blend of 0.5, on the way back to the start colour.
  Paint(Engine::Lerp(colorStart_, colorEnd_, 1 - std::abs(phase - 1)));
}

void Pulse::Paint(Engine::Color color) {
  if (auto* renderer = Self()->Get<Engine::Renderer>()) renderer->SetTint(color);
}

void PulseUI::Paint(Engine::Color color) {
  if (auto* image = Self()->Get<Engine::Image>()) image->SetColor(color);
}

void Flicker::Describe(Engine::Fields<Flicker>& fields) { fields.Add("range", &Flicker::range_); }

void Flicker::Start() { rend_ = Self()->Get<Engine::Renderer>(); }

void Flicker::Update() {
  // At 0.9 it switches in about one frame of ten. A pause leaves the renderer as it was.
  if (WidgetRandom().Value() > range_ && !GameGlobalVariables::isPaused && rend_) {
    rend_->SetEnabled(!rend_->Enabled());
  }
}

void ImageGlow::Describe(Engine::Fields<ImageGlow>& fields) {
  fields.Add("glowTime", &ImageGlow::glowTime_)
      .Add("easeGlow", &ImageGlow::easeGlow_)
      .Add("firstTime", &ImageGlow::firstTime_)
      .Add("glowImage", &ImageGlow::glowImage_);
}

void ImageGlow::OnEnable() {
  // The exchange records that a glow has run; with `firstTime_` set, later enablings stop here.
  if (!glowImage_ || (std::exchange(glowActive_, true) && firstTime_)) return;
  Engine::Tween::KillId(TweenMap::GLOW);
  glowImage_->SetAlpha(1);
  Engine::Tween::Fade(glowImage_, 0, glowTime_).SetEase(easeGlow_).SetId(TweenMap::GLOW);
}

}  // namespace Drov
