#pragma once

#include "engine/ui/controls/selectable.h"

namespace Engine {

class RectTransform;

/// A value between two limits, dragged by a pointer or stepped with Left and Right.
class Slider : public Selectable {
 public:
  static void Describe(Fields<Slider>& fields);

  float Value() const { return value_; }
  /// Keeps it within the limits. A change runs the data's "onChange" and raises `OnValueChanged`.
  void SetValue(float value);
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }

  Event<float> OnValueChanged;

  void Move(Vec2 direction) override;
  bool Drags() const override { return true; }
  void DragTo(Vec2 point) override;
  void Present() override;
  void CheckData() override;

 private:
  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  bool wholeNumbers_ = false;
  /// The fill's right anchor and the knob's anchors follow the value across their parents.
  Handle<RectTransform> fill_;
  Handle<RectTransform> knob_;
  Actions onChange_;
};

}  // namespace Engine
