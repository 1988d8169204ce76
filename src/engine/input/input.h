#pragma once

#include <optional>
#include <span>

#include "engine/base/event.h"
#include "engine/input/raw_event.h"
#include "engine/input/touch.h"

namespace Engine {

/// A key or a controller's control in this frame.
struct ControlState {
  float value = 0;  ///< From 0 to 1.
  bool down = false;
  bool wasDown = false;  ///< In the previous frame.

  bool WentDown() const { return down && !wasDown; }
  /// Makes this the state of "either of the two".
  void Merge(const ControlState& other) {
    value = std::max(value, other.value);
    down |= other.down;
    wasDown |= other.wasDown;
  }
};

/// The state of every input device, which changes only at the start of a step.
namespace Input {

inline Event<const InputDevice&> OnDeviceAttached;
inline Event<const InputDevice&> OnDeviceDetached;

/// Queues an event for the next step. No control and no touch changes twice in one step, so a press
/// and its release are both seen however close together they come.
void Inject(const RawEvent& event);
bool HasPendingEvents();

/// Begins a step: applies the queued events. `screenSize` is in pixels.
void Update(Vec2 screenSize);
/// Forgets every device, touch and queued event, silently.
void Reset();

ControlState State(Key key);
/// Of all controllers together. A swipe holds its d-pad direction for one frame.
ControlState State(PadControl control);
/// Whether a key or a controller's button went down in this frame.
bool AnyButtonWasPressed();
bool AnyKeyIsPressed();

/// The device that the player pressed or touched last.
InputDevice ActiveDevice();

/// In the order they began. A touch is listed for the last time in the frame it ends.
std::span<const Touch> Touches();
/// Null once the touch has left the list. The pointer is good until the next step.
const Touch* FindTouch(int id);
/// Marks a touch as an interface control's. One that `drags` the control makes no swipe.
void ClaimTouch(int id, bool drags);
/// Where the mouse went in this frame, in screen pixels from the bottom left, if it moved.
std::optional<Vec2> HoverPosition();

}  // namespace Input
}  // namespace Engine
