/*
 * Walks an interface tree parent first, carrying down the tint, clip and transform that groups,
 * controls and masks build up, and hands each object that is not fully faded to a visitor.
 * DrawInterface passes a visitor that feeds Painter, which draws graphics at once but holds
 * renderers back to sort them in runs.
 */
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
  // Rectangles that do not meet give an empty one, not a negative size: spans 0 to 2 and 5 to 8
  // yield 5 to 5.
  return {
      min,
      {std::max(min.x, std::min(a.max.x, b.max.x)), std::max(min.y, std::min(a.max.y, b.max.y))}};
}

void ApplyModifiers(const Object& object, Appearance& appearance) {
  if (const auto* group = GetEnabled<CanvasGroup>(object)) appearance.tint.a *= group->Alpha();
  if (const auto* control = GetEnabled<Selectable>(object)) {
    const float zoom = control->Zoom();
    const Vec2 center = object.ToWorld().Point(RectOf(object).Center());
    // The offset keeps the control's centre in place: zoom 0.5 about x = 100 maps 100 to 50 + 50 =
    // 100.
    appearance.worldToScreen =
        appearance.worldToScreen * Affine{{zoom, 0}, {0, zoom}, center * (1 - zoom)};
    appearance.tint = appearance.tint * control->Tint();
  }
  if (GetEnabled<RectMask>(object)) {
    const Rect clip = (appearance.worldToScreen * object.ToWorld()).Bounds(RectOf(object));
    // With no mask above, the clip meets itself and stays unchanged.
    appearance.clip = Intersect(clip, appearance.clip.value_or(clip));
  }
}

void Walk(const Object& object, Appearance appearance, const InterfaceVisitor& visit) {
  ApplyModifiers(object, appearance);
  // Returning here skips the descendants too, so nothing below a fully faded group is drawn or
  // visited.
  if (appearance.tint.a <= 0) return;
  visit(object, appearance);
  for (const Object* child : object.Children()) {
    if (!child->ActiveSelf()) continue;
    const Canvas* canvas = child->Get<Canvas>();
    // A nested canvas that stands alone is listed by Canvas::Showing, so walking it here as well
    // would draw it twice.
    if (!canvas || (canvas->Enabled() && !canvas->StandsAlone())) Walk(*child, appearance, visit);
  }
}

/// Draws in hierarchy order, except that renderers with no image or text between them are sorted
/// as a camera would sort them, so that a cut-out rig looks the same as in the world.
class Painter {
 public:
  explicit Painter(Graphics& graphics) : graphics_(graphics) {}

  void Draw(const Object& object, const Appearance& appearance) {
    for (const auto& component : object.Components()) {
      if (!component->IsActiveAndEnabled()) continue;
      if (const auto* graphic = Detail::As<const Graphic>(component.get())) {
        // Renderers gathered so far come earlier in the hierarchy, so they must be drawn before
        // this graphic covers them.
        Flush();
        graphics_.SetClip(appearance.clip);
        graphic->Draw(graphics_, appearance);
      } else if (const auto* renderer = Detail::As<const Renderer>(component.get())) {
        if (renderer->IsInCanvas() && renderer->Bounds())
          waiting_.push_back({renderer, appearance});
      }
    }
  }

  void Flush() {
    std::ranges::sort(waiting_, [](const Waiting& a, const Waiting& b) {
      return a.renderer->IsBehind(*b.renderer);
    });
    for (const auto& [renderer, appearance] : waiting_) {
      graphics_.SetClip(appearance.clip);
      graphics_.SetTint(appearance.tint);
      renderer->Draw(graphics_, appearance.worldToScreen);
      graphics_.SetTint(kWhite);
    }
    waiting_.clear();
  }

 private:
  struct Waiting {
    const Renderer* renderer;
    Appearance appearance;
  };

  Graphics& graphics_;
  std::vector<Waiting> waiting_;
};

}  // namespace

void WalkInterface(const Object& root, Appearance appearance, const InterfaceVisitor& visit) {
  for (const Object* above = root.Parent(); above; above = above->Parent()) {
    // A canvas drawn by itself still fades with the groups above it, but takes no clip or zoom
    // from there.
    if (const auto* group = GetEnabled<CanvasGroup>(*above)) appearance.tint.a *= group->Alpha();
  }
  Walk(root, appearance, visit);
}

void DrawInterface(Graphics& graphics, const Object& root, const Appearance& appearance) {
  const std::optional<Rect> clip = graphics.Clip();
  Painter painter(graphics);
  WalkInterface(root, appearance,
                [&](const Object& object, const Appearance& own) { painter.Draw(object, own); });
  // Renderers after the last graphic are still waiting.
  painter.Flush();
  graphics.SetClip(clip);
}

bool IsHiddenByCanvas(const Object& object) {
  const Canvas* canvas = object.Get<Canvas>();
  return (canvas && !canvas->Enabled()) || (object.Parent() && IsHiddenByCanvas(*object.Parent()));
}

}  // namespace Engine
