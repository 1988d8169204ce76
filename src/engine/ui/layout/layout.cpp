/*
 * Sizes and places a tree of interface objects in two passes. FitSizes works from the leaves up,
 * because a layout adds up its children's sizes to find its own. Place works from the root down,
 * because a grid sets its children's sizes, which must be known before their own children are
 * placed.
 */
#include "engine/ui/layout/layout.h"

#include <algorithm>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"

namespace Engine {
namespace {

RectTransform* ActiveRect(const Object& object) {
  return object.ActiveSelf() ? object.Get<RectTransform>() : nullptr;
}

// Borrowed from the caller for the length of one LayOut. A LayOut started inside another would
// empty it for the outer one as well.
std::span<const Object* const> skipped;

// A child that fails this is not descended into, so all below it is left out too. Layouts ask
// ActiveRect instead, so a skipped child still takes up room and gets its place among its
// siblings.
bool IsLaidOut(const Object& object) {
  return object.ActiveSelf() && std::ranges::find(skipped, &object) == skipped.end();
}

/// Children first: what fits its content needs their sizes.
void FitSizes(Object& object) {
  for (Object* child : object.Children()) {
    if (IsLaidOut(*child)) FitSizes(*child);
  }
  if (auto* text = object.Get<Text>()) text->Fit();
  if (auto* layout = object.Get<ChildLayout>()) layout->Fit();
}

void Place(Object& object) {
  // Does nothing under a parent with a ChildLayout, so the place which that layout has just given
  // this object stands.
  if (auto* rect = object.Get<RectTransform>()) rect->Anchor();
  if (auto* layout = object.Get<ChildLayout>()) layout->PlaceChildren();
  for (Object* child : object.Children()) {
    if (IsLaidOut(*child)) Place(*child);
  }
}

}  // namespace

void LayOut(Object& root, std::span<const Object* const> leftOut) {
  skipped = leftOut;
  FitSizes(root);
  Place(root);
  skipped = {};
}

void LinearLayout::Describe(Fields<LinearLayout>& fields) {
  fields.Animatable("spacing", &LinearLayout::spacing_)
      .Add("padding", &LinearLayout::padding_)
      .Add("alignment", &LinearLayout::alignment_)
      .Add("fit", &LinearLayout::fit_);
}

void LinearLayout::Fit() {
  auto* rect = Self()->Get<RectTransform>();
  if (fit_ && rect) rect->SetSize(ContentSize() + padding_ * 2);
}

void LinearLayout::PlaceChildren() {
  const Rect area = RectOf(*Self());
  const Vec2 align = AlignmentPoint(alignment_);
  const Vec2 anchor = area.min + padding_ + (area.Size() - padding_ * 2) * align;
  // The point on the leading edge of the next child; across the line it is the anchor.
  const Vec2 length = Along(ContentSize());
  // A centred row 200 long starts 100 to the left of the anchor, and a centred column of that
  // length 100 above it, since a column begins at its top.
  Vec2 cursor = anchor + length * (Vec2{0, 1} - align);
  for (Object* child : Self()->Children()) {
    const RectTransform* rect = ActiveRect(*child);
    if (!rect) continue;
    const Vec2 size = rect->Size();
    // This is the lower left corner. In a column the child hangs below the cursor, so its height
    // comes off first; across the line it is shifted by its alignment.
    const Vec2 corner = cursor - Along(size) * Vec2{0, 1} - (size - Along(size)) * align;
    // An object's origin is its pivot, not its corner.
    child->SetLayoutOrigin(corner + size * rect->Pivot());
    cursor += direction_ * size + direction_ * spacing_;
  }
}

Vec2 LinearLayout::ContentSize() const {
  Vec2 total;
  Vec2 largest;
  float gap = 0;
  for (const Object* child : Self()->Children()) {
    const RectTransform* rect = ActiveRect(*child);
    if (!rect) continue;
    const Vec2 size = rect->Size();
    total += size + Vec2{gap, gap};
    largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
    // Set only after the first child, so spacing falls between children: three of length 50 with a
    // spacing of 10 make 170.
    gap = spacing_;
  }
  // The sum counts along the line and the largest child across it. Along multiplies by the
  // direction twice, so a column's -1 still gives a positive length.
  return Along(total) + largest - Along(largest);
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
  fields.Add("columns", &GridLayout::columns_)
      .Add("cell", &GridLayout::cell_)
      .Add("spacing", &GridLayout::spacing_)
      .Add("alignment", &GridLayout::alignment_)
      .Add("widenFirst", &GridLayout::widenFirst_);
}

void GridLayout::PlaceChildren() {
  std::vector<RectTransform*> cells;
  for (Object* child : Self()->Children()) {
    if (RectTransform* rect = ActiveRect(*child)) cells.push_back(rect);
  }
  const int columns = std::max(columns_, 1);
  const int count = static_cast<int>(cells.size());
  // Seven children in 3 columns leave 1 in the last row, so 2 are spare: the first child spans 3
  // cells and the grid has 3 full rows. The outer remainder turns 3 into 0 when the last row is
  // already full.
  const int spare = widenFirst_ ? (columns - count % columns) % columns : 0;
  const int rows = (count + spare + columns - 1) / columns;
  const Vec2 pitch = cell_ + spacing_;
  // Each pitch includes a spacing, and the one after the last cell is taken off again.
  const Vec2 block = Vec2{static_cast<float>(columns), static_cast<float>(rows)} * pitch - spacing_;
  const Rect area = RectOf(*Self());
  const Vec2 topLeft =
      area.min + (area.Size() - block) * AlignmentPoint(alignment_) + Vec2{0, block.y};
  // The index counts children and the place counts cells; they part once the first child is
  // widened.
  for (int i = 0, place = 0; i < count; ++i) {
    const int span = i == 0 ? 1 + spare : 1;
    // A wide cell also covers the spacings inside it: two cells of 100 with a spacing of 10 make
    // 210.
    const Vec2 size{span * pitch.x - spacing_.x, cell_.y};
    const Vec2 corner = topLeft + Vec2{static_cast<float>(place % columns) * pitch.x,
                                       -static_cast<float>(place / columns) * pitch.y - size.y};
    cells[i]->SetSize(size);
    cells[i]->Self()->SetLayoutOrigin(corner + size * cells[i]->Pivot());
    place += span;
  }
}

void SafeArea::Present() {
  auto* rect = Self()->Get<RectTransform>();
  if (!rect) return;
  // Anchors are shares, so pixels are divided by the screen's size: an inset of 50 on a width of
  // 1000 gives 0.05.
  const Vec2 perPixel{1 / Screen::Size().x, 1 / Screen::Size().y};
  rect->SetAnchorMin(Screen::SafeArea().min * perPixel);
  rect->SetAnchorMax(Screen::SafeArea().max * perPixel);
}

}  // namespace Engine
