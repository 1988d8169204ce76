#include "engine/ui/controls/hit_map.h"

#include <limits>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/rect_transform.h"

namespace Engine {
namespace {

/// How far a step from one rectangle to another feels; none when it does not go that way. It is the
/// gap between them, a sideways gap counting double, so that a step goes to the nearest control on
/// that side rather than across a hole to one straight ahead; of two equally near, the one more in
/// line wins.
std::optional<float> StepCost(const Rect& from, const Rect& to, Vec2 direction) {
  const Vec2 side{direction.y, direction.x};
  const auto length = [](Vec2 v, Vec2 axis) { return std::abs(Dot(v, axis)); };
  const Vec2 offset = to.Center() - from.Center();
  const Vec2 reach = (from.Size() + to.Size()) / 2;
  const float ahead = Dot(offset, direction);
  // Controls that lie mostly abreast are not ahead, however their middles are staggered.
  if (ahead <= 0.75f * length(reach, direction)) return std::nullopt;
  const float gapAhead = std::max(0.0f, ahead - length(reach, direction));
  const float gapAside = std::max(0.0f, length(offset, side) - length(reach, side));
  return gapAhead + 2 * gapAside + 0.01f * length(offset, side);
}

}  // namespace

HitMap::HitMap() {
  const auto add = [this](const Object& object, const Appearance& appearance) {
    auto* control = object.Get<Selectable>();
    if (control && !control->Enabled()) control = nullptr;
    const auto* graphic = object.Get<Graphic>();
    if (control || (graphic && graphic->Enabled() && graphic->Blocks())) {
      areas_.push_back({control, EventSystem::ScreenBounds(object), appearance.clip});
    }
  };
  for (const Canvas* canvas : Canvas::Showing()) {
    WalkInterface(*canvas->Self(), {Canvas::ToScreen()}, add);
  }
}

Selectable* HitMap::ControlAt(Vec2 point) const {
  const Area* area = FrontAt(point);
  return area ? area->control : nullptr;
}

std::vector<Selectable*> HitMap::Reachable() const {
  std::vector<Selectable*> controls;
  for (const Area& area : areas_) {
    if (IsReachable(area)) controls.push_back(area.control);
  }
  return controls;
}

Selectable* HitMap::Nearest(const Selectable& from, Vec2 direction) const {
  const Rect start = EventSystem::ScreenBounds(*from.Self());
  Selectable* nearest = nullptr;
  float lowest = std::numeric_limits<float>::infinity();
  for (const Area& area : areas_) {
    if (!IsReachable(area) || !area.control->IsNavigable()) continue;
    const std::optional<float> cost = StepCost(start, area.bounds, direction);
    if (!cost || *cost >= lowest) continue;
    nearest = area.control;
    lowest = *cost;
  }
  return nearest;
}

const HitMap::Area* HitMap::FrontAt(Vec2 point) const {
  const auto found = std::find_if(areas_.rbegin(), areas_.rend(), [&](const Area& area) {
    return area.bounds.Contains(point) && (!area.clip || area.clip->Contains(point));
  });
  return found == areas_.rend() ? nullptr : &*found;
}

bool HitMap::IsReachable(const Area& area) const {
  if (!area.control || !area.control->IsUsable()) return false;
  const Selectable* front = ControlAt(area.bounds.Center());
  return front && front->Self()->IsWithin(area.control->Self());
}

}  // namespace Engine
