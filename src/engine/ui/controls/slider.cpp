/*
 * Turns pointer positions and sideways moves into a value between two limits. Both end in
 * SetValue, which rounds, clamps and reports a change, while Present derives the anchors from the
 * value anew, so a value that came from the data is shown too.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/layout/rect_transform.h"

namespace Engine {

void Slider::Describe(Fields<Slider>& fields) {
  fields.Inherit<Selectable>()
      .Add("value", &Slider::value_)
      .Add("min", &Slider::min_)
      .Add("max", &Slider::max_)
      .Add("wholeNumbers", &Slider::wholeNumbers_)
      .Add("fill", &Slider::fill_)
      .Add("knob", &Slider::knob_)
      .Add("onChange", &Slider::onChange_);
}

void Slider::SetValue(float value) {
  // Clamped after rounding, so the limits win: with whole numbers and a maximum of 2.5, 2.7 rounds
  // to 3 and ends as 2.5.
  value = std::max(min_, std::min(wholeNumbers_ ? std::round(value) : value, max_));
  if (std::exchange(value_, value) == value) return;
  onChange_.Invoke();
  OnValueChanged.Raise(value);
}

void Slider::Move(Vec2 direction) {
  if (direction.x == 0 || !IsUsable()) return Selectable::Move(direction);
  constexpr float kSteps = 10;
  // Without whole numbers, limits of 0 and 5 give steps of 0.5.
  SetValue(value_ + direction.x * (wholeNumbers_ ? 1 : (max_ - min_) / kSteps));
}

void Slider::DragTo(Vec2 point) {
  // The knob's anchors are shares of its parent, so the pointer is measured against that same
  // rectangle.
  const Object& track = knob_ ? *knob_->Self()->Parent() : *Self();
  const Rect area = RectOf(track);
  if (area.Size().x <= 0) return;
  const float x = track.ToWorld().Inverse().Point(point).x;
  SetValue(Lerp(min_, max_, (x - area.min.x) / area.Size().x));
}

void Slider::Present() {
  Selectable::Present();
  // Equal limits would divide by zero, so they count as an empty slider.
  const float share = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
  if (fill_) fill_->SetAnchorMax({share, fill_->AnchorMax().y});
  if (knob_) {
    knob_->SetAnchorMin({share, knob_->AnchorMin().y});
    knob_->SetAnchorMax({share, knob_->AnchorMax().y});
  }
}

void Slider::CheckData() {
  if (value_ < min_ || value_ > max_) throw DataError("the slider's value is outside its limits");
}

}  // namespace Engine
