/*
 * Follows each finger from landing to lift and reports when one has travelled far enough to count
 * as a swipe. `touches_` and `fingers_` are parallel: the same index in both means the same touch,
 * so they must grow and shrink together. A step begins with `BeginFrame`; after that, an event is
 * put to `MustWait` before `Apply`.
 */
#include "engine/input/touch_list.h"

namespace Engine {
namespace {

/// As a share of the screen's shorter side: more than a tap wobbles, less than a flick.
constexpr float kSwipeDistance = 0.045f;

// On a 1920 by 1080 screen the travel must reach 0.045 * 1080 = 48.6 pixels. An exact diagonal
// counts as horizontal.
std::optional<PadControl> SwipeDirection(Vec2 travel, Vec2 screenSize) {
  if (travel.Length() < kSwipeDistance * std::min(screenSize.x, screenSize.y)) return std::nullopt;
  if (std::abs(travel.x) >= std::abs(travel.y)) {
    return travel.x < 0 ? PadControl::DPadLeft : PadControl::DPadRight;
  }
  return travel.y < 0 ? PadControl::DPadDown : PadControl::DPadUp;
}

}  // namespace

void TouchList::BeginFrame() {
  // Runs backwards so that an erase does not shift entries still to be checked.
  for (auto i = std::ssize(touches_) - 1; i >= 0; --i) {
    if (!touches_[i].IsOver()) continue;
    touches_.erase(touches_.begin() + i);
    fingers_.erase(fingers_.begin() + i);
  }
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {};
  }
}

bool TouchList::MustWait(const FingerEvent& event) const {
  const std::optional<size_t> index = IndexOf(event.finger);
  if (!index) return false;
  const Touch& touch = touches_[*index];
  // Moves may pile up in one step, since their deltas are summed, but a lift after a move waits so
  // that the move is seen. A touch that has just begun or ended makes any event of its finger
  // wait.
  if (touch.phase == TouchPhase::Moved) return event.kind != FingerEvent::Kind::Move;
  return touch.phase != TouchPhase::Stationary;
}

std::optional<PadControl> TouchList::Apply(const FingerEvent& event, Vec2 screenSize) {
  using Kind = FingerEvent::Kind;
  const Vec2 position = ToScreenPixels(event.position, screenSize);
  const std::optional<size_t> index = IndexOf(event.finger);
  if (event.kind == Kind::Down) {
    // A finger that lands twice has lost its lift on the way here.
    if (index) touches_[*index].phase = TouchPhase::Canceled;
    touches_.push_back({.id = ++lastId_, .position = position, .startPosition = position});
    fingers_.push_back({event.finger});
    return std::nullopt;
  }
  if (!index) return std::nullopt;

  Touch& touch = touches_[*index];
  if (event.kind == Kind::Cancel) {
    touch.phase = TouchPhase::Canceled;
    return std::nullopt;
  }
  touch.phase = event.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Moved;
  touch.deltaPosition += position - touch.position;
  touch.position = position;
  if (touch.swiped || fingers_[*index].drags) return std::nullopt;

  const auto direction = SwipeDirection(position - touch.startPosition, screenSize);
  // Once set, this stops further checks, so one touch gives at most one swipe.
  touch.swiped = direction.has_value();
  return direction;
}

void TouchList::Claim(int id, bool drags) {
  for (size_t i = 0; i < touches_.size(); ++i) {
    if (touches_[i].id != id) continue;
    touches_[i].claimed = true;
    fingers_[i].drags = drags;
  }
}

// Searches from the newest, because after a lost lift the canceled touch and its successor share a
// finger id until the next step.
std::optional<size_t> TouchList::IndexOf(int64_t finger) const {
  for (size_t i = fingers_.size(); i-- > 0;) {
    if (fingers_[i].id == finger) return i;
  }
  return std::nullopt;
}

}  // namespace Engine
