#pragma once

#include "engine/scene/object.h"

namespace Engine {

/// An object's rectangle in its own space. Without a `RectTransform` it is its parent's, and at
/// the top the screen's.
Rect RectOf(const Object& object);

/// Gives its object a rectangle that hangs on its parent's.
///
/// The anchors are two points of the parent's rectangle, from (0, 0) at the bottom left to (1, 1).
/// The size is added to the space between them, and the object's local position is the pivot's
/// offset from them, so tweens and clips move it like any object.
class RectTransform : public Component {
 public:
  static void Describe(Fields<RectTransform>& fields);

  Vec2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vec2 anchor);
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vec2 anchor);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 size) { sizeDelta_ = size; }

  Vec2 AnchoredPosition() const { return Self()->LocalPosition(); }
  void SetAnchoredPosition(Vec2 position) { Self()->SetLocalPosition(position); }

  /// From the lower-left anchor to the lower-left corner. Setting one corner keeps the other.
  Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
  void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
  /// From the upper-right anchor to the upper-right corner.
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }

  /// The actual size, whatever the anchors.
  Vec2 Size() const;
  void SetSize(Vec2 size) { sizeDelta_ += size - Size(); }
  Rect LocalRect() const;

  /// Hangs the object on its anchors now. Canvases do it at the end of every step.
  void Anchor();

  void OnEnable() override { Anchor(); }

 private:
  ENGINE_MEMBER_ENUM(Preset, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom,
                     BottomRight, Stretch, StretchTop, StretchMiddle, StretchBottom, StretchLeft,
                     StretchCenter, StretchRight);

  void SetPreset(Preset preset);
  void SetOffsets(Vec2 min, Vec2 max);
  Rect ParentRect() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_;
};

}  // namespace Engine
