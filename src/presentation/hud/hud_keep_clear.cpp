/*
 * Keeps a part of the HUD off the map's marks. In every late update the remembered objects become
 * canvas rectangles in `marks_`, and then `slide_` decides whether the part moves sideways or
 * changes its alpha. Both ways measure the part with `Area` and test it with `IsClear`, so the
 * marks have to be rebuilt before either runs. The costly search for the objects is done far less
 * often than that rebuilding.
 */
#include "presentation/hud/hud_keep_clear.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "map/world/level_blip.h"
#include "map/world/level_blocker.h"

namespace Drov::inline HUD {
namespace {

using Engine::Rect;
using Engine::Vec2;

/// Steps between two searches for nodes and blockers, which come and go only with their scene.
constexpr int kSearchInterval = 30;
/// Around the cell of a node or a blocker, in cells: what its picture covers, and a little more.
constexpr Vec2 kMarkSize{1.7f, 1.9f};
constexpr float kMarkRise = 0.25f;
/// The steps in which a sliding part tries places left and right of its own, in canvas units.
constexpr float kSlideStep = 40;

// The viewport point is a share of the screen, so on a screen from (0, 0) to (1920, 1080) the
// point (0.5, 0.5) lands on (960, 540).
Vec2 ToCanvas(const Engine::Camera& camera, Vec2 world) {
  const Rect screen = Engine::Canvas::ScreenRect();
  return screen.min + camera.WorldToViewportPoint(world) * screen.Size();
}

Rect Moved(Rect rect, float x) { return {rect.min + Vec2{x, 0}, rect.max + Vec2{x, 0}}; }

}  // namespace

void HUDKeepClear::Describe(Engine::Fields<HUDKeepClear>& fields) {
  fields.Add("slide", &HUDKeepClear::slide_)
      .Add("fadedAlpha", &HUDKeepClear::fadedAlpha_)
      .Add("speed", &HUDKeepClear::speed_);
}

void HUDKeepClear::Awake() {
  group_ = Self()->Get<Engine::CanvasGroup>();
  // Every slide is set from this fixed place plus `offset_`, so that no error adds up over the
  // steps.
  home_ = Self()->LocalPosition();
}

void HUDKeepClear::FindMarks() {
  markObjects_.clear();
  for (const LevelBlip* node : Engine::World::FindAll<LevelBlip>()) {
    markObjects_.emplace_back(node->Self());
  }
  for (const LevelBlocker* blocker : Engine::World::FindAll<LevelBlocker>()) {
    markObjects_.emplace_back(blocker->Self());
  }
}

void HUDKeepClear::LateUpdate() {
  // The count starts at 0, so the first step searches at once and then every thirtieth.
  if (--framesToSearch_ <= 0) {
    FindMarks();
    framesToSearch_ = kSearchInterval;
  }
  // Without a main camera this stays empty, everything counts as clear, and the part goes back to
  // full alpha or to its home.
  marks_.clear();
  if (const Engine::Camera* camera = Engine::Camera::Main()) {
    for (const Engine::Object* mark : markObjects_) {
      // The list can be up to 30 steps old, so an entry may be null or switched off by now.
      if (!mark || !mark->ActiveInHierarchy()) continue;
      const Rect cell = Rect::Around(mark->Position() + Vec2{0, kMarkRise}, kMarkSize);
      marks_.push_back({ToCanvas(*camera, cell.min), ToCanvas(*camera, cell.max)});
    }
  }
  const float delta = Engine::Time::Delta(Engine::Clock::Real);
  if (slide_) {
    Slide(delta);
  } else {
    Fade(delta);
  }
}

// A hidden child or one without a `RectTransform` adds nothing, so the area follows what is shown.
Rect HUDKeepClear::Area() const {
  std::optional<Rect> area;
  for (const Engine::Object* child : Self()->Children()) {
    if (!child->ActiveSelf() || !child->Get<Engine::RectTransform>()) continue;
    const Rect local = Engine::RectOf(*child);
    const Rect shown{child->Position() + local.min, child->Position() + local.max};
    area = area ? area->Including(shown) : shown;
  }
  if (area) return *area;
  const Rect local = Engine::RectOf(*Self());
  return {Self()->Position() + local.min, Self()->Position() + local.max};
}

bool HUDKeepClear::IsClear(const Rect& area) const {
  return std::ranges::none_of(marks_, [&](const Rect& mark) { return mark.Overlaps(area); });
}

void HUDKeepClear::Fade(float delta) {
  if (!group_) return;
  const float target = IsClear(Area()) ? 1 : fadedAlpha_;
  // The cap keeps a long step from overshooting: at speed 10, a delta of 0.02 covers a fifth of
  // the way left, and one of 0.2 would cover it twice.
  const float step = std::min(1.0f, speed_ * delta);
  const float alpha = group_->Alpha() + (target - group_->Alpha()) * step;
  // Each step covers only a share of what is left, so the last hundredth is jumped to arrive at
  // all.
  group_->SetAlpha(std::abs(target - alpha) < 0.01f ? target : alpha);
}

void HUDKeepClear::Slide(float delta) {
  // Taking the present offset off again lets every place be tried from home, wherever the part is
  // on its way.
  const Rect home = Moved(Area(), -offset_);
  const Rect screen = Engine::Canvas::ScreenRect();
  // Stays 0 if no place fits, which sends the part home even though something is under it.
  float target = 0;
  // Home is tried first and then ever farther places, so the nearest clear one wins. On a screen
  // 1920 wide the shifts are 0, 40, 80 and so on up to 920.
  for (float shift = 0; shift < screen.Size().x / 2; shift += kSlideStep) {
    const auto fits = [&](float x) {
      const Rect moved = Moved(home, x);
      return moved.min.x >= screen.min.x && moved.max.x <= screen.max.x && IsClear(moved);
    };
    // Towards the side it stands on already, so that it does not swing across.
    const float side = offset_ < 0 ? -1.0f : 1.0f;
    if (fits(shift * side)) {
      target = shift * side;
      break;
    }
    if (fits(-shift * side)) {
      target = -shift * side;
      break;
    }
  }
  offset_ += (target - offset_) * std::min(1.0f, speed_ * delta);
  if (std::abs(target - offset_) < 0.5f) offset_ = target;
  Self()->SetLocalPosition(home_ + Vec2{offset_, 0});
}

}  // namespace Drov::inline HUD
