#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/input/raw_event.h"
#include "engine/input/touch.h"

namespace Engine {

/// Turns finger events into touches with phases, and recognises swipes.
class TouchList {
 public:
  /// Drops the touches that ended in the previous frame.
  void BeginFrame();
  /// Whether the event must wait for the next frame so that this frame's phase is seen.
  bool MustWait(const FingerEvent& event) const;
  /// Returns the d-pad direction when the event completes a swipe.
  std::optional<PadControl> Apply(const FingerEvent& event, Vec2 screenSize);

  void Claim(int id, bool drags);
  std::span<const Touch> Touches() const { return touches_; }

 private:
  struct Finger {
    int64_t id = 0;
    bool drags = false;
  };

  std::optional<size_t> IndexOf(int64_t finger) const;

  std::vector<Touch> touches_;
  std::vector<Finger> fingers_;  ///< Parallel to `touches_`.
  int lastId_ = 0;
};

/// A raw event's position in screen pixels from the bottom left.
inline Vec2 ToScreenPixels(Vec2 position, Vec2 screenSize) {
  return Vec2{position.x, 1 - position.y} * screenSize;
}

}  // namespace Engine
