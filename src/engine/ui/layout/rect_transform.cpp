/*
 * Works out an object's rectangle from its parent's, and its layout origin from its anchors. Sizes
 * are not cached: a stretched rectangle asks its parent on each call, up to a fixed size or the
 * screen. The origin is stored, so it follows a change above it only when Anchor runs again, as it
 * does in a layout pass.
 */
#include "engine/ui/layout/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

Rect RectOf(const Object& object) {
  if (const auto* rect = object.Get<RectTransform>()) return rect->LocalRect();
  // An object without a RectTransform passes on the rectangle of its parent.
  return object.Parent() ? RectOf(*object.Parent()) : Canvas::ScreenRect();
}

void RectTransform::Describe(Fields<RectTransform>& fields) {
  fields.Add("anchor", &RectTransform::SetPreset)
      .Animatable("anchorMin", &RectTransform::anchorMin_)
      .Animatable("anchorMax", &RectTransform::anchorMax_)
      .Add("pivot", &RectTransform::pivot_)
      .Animatable("size", &RectTransform::sizeDelta_)
      .Add("offsetMin", &RectTransform::SetOffsetMin)
      .Add("offsetMax", &RectTransform::SetOffsetMax);
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
  anchorMin_ = anchor;
  Anchor();
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
  anchorMax_ = anchor;
  Anchor();
}

void RectTransform::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  Anchor();
}

Vec2 RectTransform::Size() const {
  if (anchorMin_ == anchorMax_) return sizeDelta_;
  // For a stretched side the delta is added to the share of the parent: 400 wide, anchors at 0.25
  // and 0.75 and a delta of -20 give 180.
  return ParentRect().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::LocalRect() const {
  const Vec2 size = Size();
  // The pivot is the local zero: a width of 100 with a pivot of 0.25 runs from -25 to 75.
  return {-size * pivot_, size - size * pivot_};
}

void RectTransform::Anchor() {
  const Object* parent = Self()->Parent();
  // The parent's layout sets the origin then, and anchoring would overwrite it.
  if (parent && parent->Get<ChildLayout>()) return;
  const Rect area = ParentRect();
  Self()->SetLayoutOrigin(area.min +
                          area.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_));
}

void RectTransform::SetPreset(Preset preset) {
  constexpr float kHalf = 0.5f;
  // clang-format off
  static constexpr Rect kStretches[] = {
      {{0, 0}, {1, 1}},
      {{0, 1}, {1, 1}}, {{0, kHalf}, {1, kHalf}}, {{0, 0}, {1, 0}},
      {{0, 0}, {0, 1}}, {{kHalf, 0}, {kHalf, 1}}, {{1, 0}, {1, 1}}};
  // clang-format on
  const int stretch = static_cast<int>(preset) - static_cast<int>(Preset::Stretch);
  // Presets before Stretch are cast to Alignment, so both enums must keep the same order there,
  // and the table above must follow the order of the presets from Stretch on.
  const Rect anchors = stretch >= 0
                           ? kStretches[stretch]
                           : Rect::Around(AlignmentPoint(static_cast<Alignment>(preset)), {});
  anchorMin_ = anchors.min;
  anchorMax_ = anchors.max;
  pivot_ = anchors.Center();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta_ = max - min;
  // The position is that of the pivot, so it needs the new delta: offsets of 10 and -10 give a
  // delta of -20 and, with a pivot of 0.5, a position of 0.
  SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

Rect RectTransform::ParentRect() const {
  const Object* parent = Self()->Parent();
  return parent ? RectOf(*parent) : Canvas::ScreenRect();
}

}  // namespace Engine
