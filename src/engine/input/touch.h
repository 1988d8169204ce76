#pragma once

#include "engine/base/math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger from its landing to its lift, or the mouse while its left button is held. Positions
/// are screen pixels from the bottom left.
struct Touch {
  int id = 0;  ///< Never reused.
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 startPosition;
  Vec2 deltaPosition;    ///< Since the previous frame.
  bool swiped = false;   ///< It has travelled far enough to press the d-pad.
  bool claimed = false;  ///< It began on an interface control.

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace Engine
