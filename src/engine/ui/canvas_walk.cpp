#include "engine/ui/canvas_walk.h"

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/rect_transform.h"

namespace Engine {
namespace {

template <class T>
const T* GetEnabled(const Object& object) {
  const T* component = object.Get<T>();
  return component && component->Enabled() ? component : nullptr;
}

Rect Intersect(const Rect& a, const Rect& b) {
  const Vec2 min{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
  return {
      min,
      {std::max(min.x, std::min(a.max.x, b.max.x)), std::max(min.y, std::min(a.max.y, b.max.y))}};
}

void ApplyModifiers(const Object& object, Appearance& appearance) {
  if (const auto* group = GetEnabled<CanvasGroup>(object)) appearance.tint.a *= group->Alpha();
  if (const auto* control = GetEnabled<Selectable>(object)) {
    const float zoom = control->Zoom();
    const Vec2 center = object.ToWorld().Point(RectOf(object).Center());
    appearance.worldToScreen =
        appearance.worldToScreen * Affine{{zoom, 0}, {0, zoom}, center * (1 - zoom)};
    appearance.tint = appearance.tint * control->Tint();
  }
  if (GetEnabled<RectMask>(object)) {
    const Rect clip = (appearance.worldToScreen * object.ToWorld()).Bounds(RectOf(object));
    appearance.clip = Intersect(clip, appearance.clip.value_or(clip));
  }
}

void Walk(const Object& object, Appearance appearance, const InterfaceVisitor& visit) {
  ApplyModifiers(object, appearance);
  if (appearance.tint.a <= 0) return;
  visit(object, appearance);
  for (const Object* child : object.Children()) {
    if (!child->ActiveSelf()) continue;
    const Canvas* canvas = child->Get<Canvas>();
    if (!canvas || (canvas->Enabled() && !canvas->StandsAlone())) Walk(*child, appearance, visit);
  }
}

void DrawObject(Graphics& graphics, const Object& object, const Appearance& appearance) {
  for (const auto& component : object.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
      graphics.SetClip(appearance.clip);
      graphic->Draw(graphics, appearance);
    } else if (const auto* renderer = dynamic_cast<const Renderer*>(component.get())) {
      if (!renderer->IsInCanvas() || !renderer->Bounds()) continue;
      graphics.SetClip(appearance.clip);
      graphics.SetTint(appearance.tint);
      renderer->Draw(graphics, appearance.worldToScreen);
      graphics.SetTint(kWhite);
    }
  }
}

}  // namespace

void WalkInterface(const Object& root, Appearance appearance, const InterfaceVisitor& visit) {
  for (const Object* above = root.Parent(); above; above = above->Parent()) {
    if (const auto* group = GetEnabled<CanvasGroup>(*above)) appearance.tint.a *= group->Alpha();
  }
  Walk(root, appearance, visit);
}

void DrawInterface(Graphics& graphics, const Object& root, const Appearance& appearance) {
  const std::optional<Rect> clip = graphics.Clip();
  WalkInterface(root, appearance, [&](const Object& object, const Appearance& own) {
    DrawObject(graphics, object, own);
  });
  graphics.SetClip(clip);
}

bool IsHiddenByCanvas(const Object& object) {
  const Canvas* canvas = object.Get<Canvas>();
  return (canvas && !canvas->Enabled()) || (object.Parent() && IsHiddenByCanvas(*object.Parent()));
}

}  // namespace Engine
