/*
 * Keeps the state of keyboard, controllers, swipes and touches in one `Devices` object, which the
 * free functions at the end read or change. Injected events sit in its queue until `Update` starts
 * a step, ages the old state and applies events from the front. An event that would hide a change
 * made in this step stops the loop and stays queued for the next. There is no locking, so calls
 * must not overlap across threads.
 */
#include "engine/input/input.h"

#include <array>
#include <deque>
#include <vector>

#include "engine/input/touch_list.h"

namespace Engine::Input {
namespace {

// Raw stick travel below this reads as 0. The two thresholds below apply after rescaling: a raw
// 0.68 becomes 0.48 / 0.8 = 0.6, enough to press, and a raw 0.4 becomes 0.25, low enough to
// release.
constexpr float kDeadZone = 0.2f;
/// The gap between the two keeps a stick that rests on the threshold from chattering.
constexpr float kPressValue = 0.5f;
constexpr float kReleaseValue = 0.35f;

/// The controls of one device.
template <class Control>
class Controls {
 public:
  const ControlState& operator[](Control control) const {
    return states_[static_cast<size_t>(control)];
  }

  void BeginFrame() {
    for (ControlState& state : states_) state.wasDown = state.down;
  }
  // Keeps `wasDown`, so a control that was down in the previous frame still shows as released in
  // this one.
  void ReleaseAll() {
    for (ControlState& state : states_) state = {.wasDown = state.wasDown};
  }
  /// Whether the value would undo a press or release that nobody has seen yet.
  bool MustWait(Control control, float value) const {
    // A key pressed in this step has `down` set and `wasDown` clear, so its release waits a step.
    // A stick going from 0.7 to 0.9 does not wait, as it stays down.
    const ControlState& state = (*this)[control];
    return state.down != state.wasDown && IsDown(state, value) != state.down;
  }
  /// Returns whether this pressed the control.
  bool Set(Control control, float value) {
    ControlState& state = states_[static_cast<size_t>(control)];
    const bool before = state.down;
    state.down = IsDown(state, value);
    state.value = value;
    return state.down && !before;
  }
  bool AnyDown() const { return std::ranges::any_of(states_, &ControlState::down); }

 private:
  static bool IsDown(const ControlState& state, float value) {
    return value >= (state.down ? kReleaseValue : kPressValue);
  }

  std::array<ControlState, static_cast<size_t>(Control::Count)> states_;
};

struct Pad {
  InputDevice device;
  Controls<PadControl> controls;
};

struct PadReading {
  PadControl control;
  float value;
};

/// A stick's axis drives two opposite controls; a trigger names its own twice.
std::array<PadReading, 2> Readings(const PadAxisEvent& event) {
  using enum PadControl;
  const float positive = Clamp01((event.value - kDeadZone) / (1 - kDeadZone));
  const float negative = Clamp01((-event.value - kDeadZone) / (1 - kDeadZone));
  if (event.axis == PadAxis::LeftStickX) {
    return {{{LeftStickLeft, negative}, {LeftStickRight, positive}}};
  }
  if (event.axis == PadAxis::LeftStickY) {
    return {{{LeftStickDown, negative}, {LeftStickUp, positive}}};
  }
  const PadControl trigger = event.axis == PadAxis::LeftTrigger ? LeftTrigger : RightTrigger;
  // The repeat is harmless: the second `Set` finds the control already updated and reports no new
  // press.
  return {{{trigger, positive}, {trigger, positive}}};
}

/// Each `Apply` returns false, having changed nothing, when its event must wait for the next step.
struct Devices {
  std::deque<RawEvent> queue;
  Controls<Key> keyboard;
  Controls<PadControl> swipes;
  std::vector<Pad> pads;
  TouchList touches;
  InputDevice active;
  Vec2 screenSize;
  std::optional<Vec2> hover;
  bool anyButtonPressed = false;

  void BeginFrame() {
    keyboard.BeginFrame();
    // Aging comes first, so last frame's swipe moves into `wasDown` before it is released; in the
    // other order the release would never show.
    swipes.BeginFrame();
    swipes.ReleaseAll();
    for (Pad& pad : pads) pad.controls.BeginFrame();
    touches.BeginFrame();
    hover.reset();
    anyButtonPressed = false;
  }

  bool Apply(const KeyEvent& event) {
    const float value = event.down ? 1 : 0;
    if (keyboard.MustWait(event.key, value)) return false;
    if (keyboard.Set(event.key, value)) NotePress({DeviceKind::Keyboard});
    return true;
  }

  bool Apply(const PadAttachEvent& event) {
    if (FindPad(event.pad) != pads.end()) return true;
    const InputDevice device{DeviceKind::Controller, event.style, event.pad};
    pads.push_back({device});
    OnDeviceAttached.Raise(device);
    return true;
  }

  bool Apply(const PadDetachEvent& event) {
    const auto pad = FindPad(event.pad);
    if (pad == pads.end()) return true;
    // Copied because erasing the pad destroys the original. Listeners run last and find the pad
    // gone and, if it was active, the default keyboard device in its place.
    const InputDevice device = pad->device;
    pads.erase(pad);
    if (active == device) active = {};
    OnDeviceDetached.Raise(device);
    return true;
  }

  bool Apply(const PadButtonEvent& event) {
    return ApplyToPad(event.pad, std::array{PadReading{event.button, event.down ? 1.0f : 0.0f}});
  }

  bool Apply(const PadAxisEvent& event) { return ApplyToPad(event.pad, Readings(event)); }

  bool Apply(const FingerEvent& event) {
    if (touches.MustWait(event)) return false;
    if (event.kind == FingerEvent::Kind::Down) active = {DeviceKind::Touch};
    // A swipe goes around `NotePress`, so it does not count for `AnyButtonWasPressed`.
    if (const auto direction = touches.Apply(event, screenSize)) swipes.Set(*direction, 1);
    return true;
  }

  bool Apply(const HoverEvent& event) {
    hover = ToScreenPixels(event.position, screenSize);
    return true;
  }

  bool ApplyToPad(int id, std::span<const PadReading> readings) {
    const auto pad = FindPad(id);
    // Events for an unknown pad count as handled; returning false would leave them at the front
    // and block the queue behind them.
    if (pad == pads.end()) return true;
    // All readings are checked before the first is set, so an event that waits has not been half
    // applied. A stick thrown from left to right within one step waits, because its left press is
    // still unseen.
    for (const PadReading& reading : readings) {
      if (pad->controls.MustWait(reading.control, reading.value)) return false;
    }
    for (const PadReading& reading : readings) {
      if (pad->controls.Set(reading.control, reading.value)) NotePress(pad->device);
    }
    return true;
  }

  std::vector<Pad>::iterator FindPad(int id) {
    return std::ranges::find(pads, id, [](const Pad& pad) { return pad.device.id; });
  }

  void NotePress(const InputDevice& device) {
    active = device;
    anyButtonPressed = true;
  }
};

Devices devices;

}  // namespace

void Inject(const RawEvent& event) { devices.queue.push_back(event); }

bool HasPendingEvents() { return !devices.queue.empty(); }

void Update(Vec2 screenSize) {
  // The size is stored first because touch and hover events are turned into pixels with it while
  // the queue is applied.
  devices.screenSize = screenSize;
  devices.BeginFrame();
  // An event that must wait holds back those behind it, which keeps their order.
  const auto apply = [](const auto& event) { return devices.Apply(event); };
  while (!devices.queue.empty() && std::visit(apply, devices.queue.front())) {
    devices.queue.pop_front();
  }
}

void Reset() { devices = {}; }

ControlState State(Key key) { return devices.keyboard[key]; }

// Starts from the swipes, then adds each pad. If one pad holds a button while another presses it,
// the merged `wasDown` is already true and `WentDown` stays false.
ControlState State(PadControl control) {
  ControlState state = devices.swipes[control];
  for (const Pad& pad : devices.pads) state.Merge(pad.controls[control]);
  return state;
}

bool AnyButtonWasPressed() { return devices.anyButtonPressed; }

bool AnyKeyIsPressed() { return devices.keyboard.AnyDown(); }

InputDevice ActiveDevice() { return devices.active; }

std::span<const Touch> Touches() { return devices.touches.Touches(); }

const Touch* FindTouch(int id) {
  const auto touches = Touches();
  const auto found = std::ranges::find(touches, id, &Touch::id);
  return found == touches.end() ? nullptr : &*found;
}

void ClaimTouch(int id, bool drags) { devices.touches.Claim(id, drags); }

std::optional<Vec2> HoverPosition() { return devices.hover; }

}  // namespace Engine::Input
