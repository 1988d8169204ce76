/*
 * Draws an interface tree as one world sprite; its rectangle, mapped to world space, gives the
 * bounds.
 */
#include "engine/ui/world_canvas.h"

#include "engine/ui/canvas_walk.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/rect_transform.h"

namespace Engine {

std::optional<Rect> WorldCanvas::Bounds() const {
  return Self()->ToWorld().Bounds(RectOf(*Self()));
}

void WorldCanvas::Draw(Graphics& graphics, const Affine& worldToScreen) const {
  DrawInterface(graphics, *Self(), {worldToScreen, Tint()});
}

void WorldCanvas::Present() { LayOut(*Self()); }

// Without its own rectangle, `RectOf` would fall back to the parent's or the screen's.
void WorldCanvas::CheckData() {
  if (!Self()->Get<RectTransform>()) throw DataError("a WorldCanvas needs a RectTransform");
}

}  // namespace Engine
