#pragma once

#include <cstdint>
#include <variant>

#include "engine/base/math.h"
#include "engine/input/controls.h"

namespace Engine {

struct KeyEvent {
  Key key;
  bool down = false;
};

struct PadAttachEvent {
  int pad = 0;
  DeviceStyle style = DeviceStyle::Unknown;
};

struct PadDetachEvent {
  int pad = 0;
};

struct PadButtonEvent {
  int pad = 0;
  PadControl button;
  bool down = false;
};

struct PadAxisEvent {
  int pad = 0;
  PadAxis axis;
  float value = 0;  ///< Sticks run from -1 to 1, right and up being positive; triggers from 0.
};

struct FingerEvent {
  enum class Kind { Down, Move, Up, Cancel };

  Kind kind;
  Vec2 position;  ///< From (0, 0) at the window's top left to (1, 1) at its bottom right.
  int64_t finger = 0;
};

/// The mouse moved; `position` is measured like a finger's.
struct HoverEvent {
  Vec2 position;
};

/// What a device reports. The window makes these from the system's events; tools and tests make
/// their own, and the game cannot tell the difference.
using RawEvent = std::variant<KeyEvent, PadAttachEvent, PadDetachEvent, PadButtonEvent,
                              PadAxisEvent, FingerEvent, HoverEvent>;

}  // namespace Engine
