#pragma once

#include <span>

#include "engine/scene/object.h"
#include "engine/text/text_layout.h"

namespace Engine {

/// Sizes and places the active interface objects from `root` down, now, but for those under
/// `skipped`. Canvases do it at the end of every step.
void LayOut(Object& root, std::span<const Object* const> skipped = {});

/// Places its active children that have a `RectTransform`, whose own anchors then do not count.
class ChildLayout : public Component {
 public:
  /// Takes the size of its content, if it is set to.
  virtual void Fit() {}
  virtual void PlaceChildren() = 0;
};

/// Lines up its children. Their local positions become offsets from their places in the line.
class LinearLayout : public ChildLayout {
 public:
  static void Describe(Fields<LinearLayout>& fields);

  void Fit() override;
  void PlaceChildren() override;

 protected:
  explicit LinearLayout(Vec2 direction) : direction_(direction) {}

 private:
  Vec2 Along(Vec2 size) const { return size * direction_ * direction_; }
  Vec2 ContentSize() const;

  Vec2 direction_;
  float spacing_ = 0;
  /// On both sides.
  Vec2 padding_;
  Alignment alignment_ = Alignment::Center;
  bool fit_ = false;
};

/// From left to right.
class Row : public LinearLayout {
 public:
  Row() : LinearLayout({1, 0}) {}
};

/// From top to bottom.
class Column : public LinearLayout {
 public:
  Column() : LinearLayout({0, -1}) {}
};

/// Fills rows of equal cells from the top left, with its children in their order. Each child takes
/// the size of its cell; with `widenFirst`, the first one also takes the cells that the last row
/// would leave empty, so that no row has a hole.
class GridLayout : public ChildLayout {
 public:
  static void Describe(Fields<GridLayout>& fields);

  void PlaceChildren() override;

 private:
  int columns_ = 2;
  Vec2 cell_{100, 100};
  Vec2 spacing_;
  /// Where the rows stand in the object's rectangle.
  Alignment alignment_ = Alignment::Center;
  bool widenFirst_ = false;
};

/// Keeps its object's anchors on the part of the screen that no notch hides. Its parent must
/// cover the screen.
class SafeArea : public Component {
 public:
  void OnEnable() override { Present(); }
  void Present() override;
};

}  // namespace Engine
