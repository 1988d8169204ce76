/*
 * Slides the counter's panel between two places worked out in `Awake`, which therefore has to run
 * before the first `Show`. The canvas is enabled only from the start of a show to the end of the
 * slide out, and `isShowing_` turns repeated calls into nothing.
 */
#include "presentation/hud/hud_zevezi_counter.h"

#include <fmt/format.h>

#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline HUD {
namespace {

constexpr char kHideTag[] = "HideZeveziCounter";

}  // namespace

void HUDZeveziCounter::Describe(Engine::Fields<HUDZeveziCounter>& fields) {
  fields.Add("tweenDuration", &HUDZeveziCounter::tweenDuration_)
      .Add("autoHideDelay", &HUDZeveziCounter::autoHideDelay_)
      .Add("showEase", &HUDZeveziCounter::showEase_)
      .Add("hideEase", &HUDZeveziCounter::hideEase_)
      .Add("elementCountText", &HUDZeveziCounter::elementCountText_);
}

void HUDZeveziCounter::Awake() {
  canvas_ = Self()->Get<Engine::Canvas>();
  canvas_->SetEnabled(false);
  visiblePos_ = Self()->LocalPosition();
  const float height = Engine::RectOf(*Self()).Size().y;
  // Up by its distance from the anchor and its own height: at y -50 with a height of 100, it hides
  // at y 100.
  hiddenPos_ = visiblePos_ + Engine::Vec2{0, std::abs(visiblePos_.y) + height};
  Self()->SetLocalPosition(hiddenPos_);
}

void HUDZeveziCounter::Show(bool autoHide) {
  if (std::exchange(isShowing_, true)) return;
  // A timer left from an earlier show would otherwise hide this one too early.
  CancelInvoke(kHideTag);
  // If the slide out went on, it would pull against the new slide and switch the canvas off at its
  // end.
  hideTween_.Kill();
  canvas_->SetEnabled(true);
  SlideTo(visiblePos_, showEase_);
  if (autoHide) Invoke([this] { Hide(); }, autoHideDelay_, kHideTag);
}

void HUDZeveziCounter::Hide() {
  if (!std::exchange(isShowing_, false)) return;
  hideTween_ = SlideTo(hiddenPos_, hideEase_);
  hideTween_.OnComplete(this, [this] { canvas_->SetEnabled(false); });
}

void HUDZeveziCounter::UpdateCount() {
  const int count = InteractionsManager::Instance()->ItemManager().ElementCount();
  // At least two digits: 7 gives "07", 123 stays "123".
  elementCountText_->SetText(fmt::format("{:02}", count));
}

Engine::Tween HUDZeveziCounter::SlideTo(Engine::Vec2 position, Engine::Ease ease) const {
  return Engine::Tween::MoveLocal(Self(), position, tweenDuration_)
      .SetEase(ease)
      .SetClock(Engine::Clock::Real);
}

}  // namespace Drov::inline HUD
