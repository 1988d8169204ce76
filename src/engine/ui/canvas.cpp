/*
 * Registers each canvas from Awake until OnDestroy and works out from that list, on each call,
 * what to lay out and what to draw. Layout and the claiming of renderers start from outermost
 * canvases and go down, while drawing starts from every showing canvas that stands alone. Scale
 * and screen mapping come afresh from the current screen size.
 */
#include "engine/ui/canvas.h"

#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/layout/layout.h"

namespace Engine {
namespace {

std::vector<Canvas*> canvases;

void ClaimRenderers(const Object& object) {
  for (const auto& component : object.Components()) {
    if (auto* renderer = Detail::As<Renderer>(component.get())) renderer->ClaimForCanvas();
  }
  for (const Object* child : object.Children()) {
    if (child->ActiveSelf()) ClaimRenderers(*child);
  }
}

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
  fields.Add("order", &Canvas::SetOrder)
      .Add("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit_);
}

float Canvas::ScaleFactor() {
  const Vec2 screen = Screen::Size();
  // The smaller ratio wins, so the whole reference area fits: a 1920 by 1440 screen gives min(1.5,
  // 2) = 1.5, hence 1280 by 960 units.
  return std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y);
}

Rect Canvas::ScreenRect() { return Rect::Around({}, Screen::Size() / ScaleFactor()); }

Affine Canvas::ToScreen() {
  const float scale = ScaleFactor();
  return {{scale, 0}, {0, scale}, Screen::Size() / 2};
}

const std::vector<Canvas*>& Canvas::Showing() {
  static std::vector<Canvas*> showing;
  showing.clear();
  for (Canvas* canvas : canvases) {
    if (!canvas->IsActiveAndEnabled() || IsHiddenByCanvas(*canvas->Self())) continue;
    if (canvas->StandsAlone()) showing.push_back(canvas);
  }
  std::ranges::sort(showing, {}, [](const Canvas* canvas) {
    // The instance id settles equal orders, so ties do not change places between frames.
    return std::pair(canvas->Order(), canvas->InstanceId());
  });
  return showing;
}

void Canvas::DrawAll(Graphics& graphics) {
  for (const Canvas* canvas : Showing()) DrawInterface(graphics, *canvas->Self(), {ToScreen()});
}

/// A canvas that is switched off shows nothing, so it is laid out only once it is switched on,
/// before it is drawn. Its renderers stay its own, out of the world's pictures.
void Canvas::LayOutAll() {
  static std::vector<const Object*> off;
  off.clear();
  for (const Canvas* canvas : canvases) {
    // The list must be complete before the first layout, as a disabled canvas can sit inside one
    // that is laid out earlier.
    if (!canvas->Enabled()) off.push_back(canvas->Self());
  }
  for (const Canvas* canvas : canvases) {
    if (!canvas->Self()->ActiveInHierarchy() || !canvas->IsOutermost()) continue;
    if (canvas->Enabled()) LayOut(*canvas->Self(), off);
    ClaimRenderers(*canvas->Self());
  }
}

void Canvas::Awake() { canvases.push_back(this); }

void Canvas::OnDestroy() { std::erase(canvases, this); }

bool Canvas::IsOutermost() const {
  const Object* parent = Self()->Parent();
  return !parent || !parent->GetInParents<Canvas>();
}

}  // namespace Engine
