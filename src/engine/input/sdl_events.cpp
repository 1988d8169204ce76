/*
 * Turns SDL events into the raw events that `Input` queues. `TranslateInputEvent` picks a helper
 * by event type; the helper drops echoes and unwanted input, converts codes through the tables and
 * positions into fractions of the picture, then calls `Input::Inject`. The left mouse button
 * travels the same path as a finger, under an id of its own. Controllers are opened when they
 * appear and closed when they go; SDL keeps the open handles, which are found again by instance
 * id.
 */
#include "engine/input/sdl_events.h"

#include <utility>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/platform/display.h"

namespace Engine {
namespace {

using FingerKind = FingerEvent::Kind;

constexpr int64_t kMouseFinger = -1;

constexpr std::pair<int, Key> kNamedKeys[] = {
    {SDL_SCANCODE_RETURN, Key::Return},     {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_ESCAPE, Key::Escape},     {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},           {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_SPACE, Key::Space},       {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown}, {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},  {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow}};

// The triggers are absent here because SDL reports them as axes.
constexpr std::pair<int, PadControl> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadControl::Action1},
    {SDL_CONTROLLER_BUTTON_B, PadControl::Action2},
    {SDL_CONTROLLER_BUTTON_X, PadControl::Action3},
    {SDL_CONTROLLER_BUTTON_Y, PadControl::Action4},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadControl::LeftBumper},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadControl::RightBumper},
    {SDL_CONTROLLER_BUTTON_START, PadControl::Start},
    {SDL_CONTROLLER_BUTTON_BACK, PadControl::Back},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadControl::DPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadControl::DPadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadControl::DPadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadControl::DPadDown}};

constexpr std::pair<int, PadAxis> kAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::LeftStickX},
    {SDL_CONTROLLER_AXIS_LEFTY, PadAxis::LeftStickY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadAxis::LeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadAxis::RightTrigger}};

constexpr std::pair<int, DeviceStyle> kStyles[] = {
    {SDL_CONTROLLER_TYPE_XBOX360, DeviceStyle::Xbox360},
    {SDL_CONTROLLER_TYPE_XBOXONE, DeviceStyle::XboxOne},
    {SDL_CONTROLLER_TYPE_PS3, DeviceStyle::PlayStation3},
    {SDL_CONTROLLER_TYPE_PS4, DeviceStyle::PlayStation4},
    {SDL_CONTROLLER_TYPE_PS5, DeviceStyle::PlayStation5},
    {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO, DeviceStyle::NintendoSwitch}};

/// The layout that most controllers without an entry in the system's list follow.
constexpr const char* kCommonLayout =
    ",Controller,a:b0,b:b1,x:b2,y:b3,leftshoulder:b4,rightshoulder:b5,back:b6,start:b7,"
    "leftx:a0,lefty:a1,dpup:h0.1,dpright:h0.2,dpdown:h0.4,dpleft:h0.8";

template <class T, size_t N>
std::optional<T> LookUp(const std::pair<int, T> (&table)[N], int code) {
  for (const auto& entry : table) {
    if (entry.first == code) return entry.second;
  }
  return std::nullopt;
}

// Works by offset because SDL's scancodes and `Key` both run A to Z, 1 to 9, then 0, with F1 to
// F12 as a second run. `SDL_SCANCODE_1` lies 26 after A, as `Key1` does. Inserting or reordering
// entries within these runs of `Key` breaks this.
std::optional<Key> KeyAt(SDL_Scancode code) {
  const auto after = [](Key first, int offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
  };
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_0) return after(Key::A, code - SDL_SCANCODE_A);
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
    return after(Key::F1, code - SDL_SCANCODE_F1);
  }
  return LookUp(kNamedKeys, code);
}

void TranslateKey(const SDL_KeyboardEvent& event) {
  // Releases pass even with Alt held, so a key pressed before Alt does not stay down.
  const bool down = event.state == SDL_PRESSED;
  // Combinations with Alt belong to the desktop.
  if (event.repeat != 0 || (down && (event.keysym.mod & KMOD_ALT) != 0)) return;
  if (const auto key = KeyAt(event.keysym.scancode)) Input::Inject(KeyEvent{*key, down});
}

/// From window pixels to fractions of the picture, which may be smaller than the window.
Vec2 InPicture(float x, float y) {
  // With a picture 800 wide that starts at 100, x = 500 gives 0.5 and x = 50 gives -0.0625:
  // positions outside the picture are not clamped. The floor of 1 avoids dividing by zero when the
  // area is empty.
  const SDL_Rect area = Display::PictureArea();
  return {(x - static_cast<float>(area.x)) / static_cast<float>(std::max(area.w, 1)),
          (y - static_cast<float>(area.y)) / static_cast<float>(std::max(area.h, 1))};
}

Vec2 InWindow(int x, int y) { return InPicture(static_cast<float>(x), static_cast<float>(y)); }

// The system echoes fingers as mouse events and the mouse as fingers; the echoes are dropped.

void TranslateMouseButton(const SDL_MouseButtonEvent& event) {
  if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
  Input::Inject(FingerEvent{event.state == SDL_PRESSED ? FingerKind::Down : FingerKind::Up,
                            InWindow(event.x, event.y), kMouseFinger});
}

void TranslateMouseMotion(const SDL_MouseMotionEvent& event) {
  if (event.which == SDL_TOUCH_MOUSEID) return;
  const Vec2 position = InWindow(event.x, event.y);
  // Only motion with the left button held counts as a finger's move; with it up, the mouse just
  // hovers.
  if ((event.state & SDL_BUTTON_LMASK) != 0) {
    Input::Inject(FingerEvent{FingerKind::Move, position, kMouseFinger});
  } else {
    Input::Inject(HoverEvent{position});
  }
}

void TranslateFinger(const SDL_TouchFingerEvent& event, FingerKind kind) {
  // Only touch screens pass: a finger's position on a trackpad does not stand for a place in the
  // window.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT ||
      event.touchId == SDL_MOUSE_TOUCHID) {
    return;
  }
  // SDL gives finger positions as fractions of the window, so they become window units first and
  // then fractions of the picture.
  const SDL_Point window = Display::WindowSize();
  Input::Inject(FingerEvent{
      kind,
      InPicture(event.x * static_cast<float>(window.x), event.y * static_cast<float>(window.y)),
      event.fingerId});
}

/// Tilt sensors and pedals are listed as joysticks too, and would hold a direction for ever.
bool LooksLikePad(int index) {
  SDL_Joystick* joystick = SDL_JoystickOpen(index);
  if (joystick == nullptr) return false;
  const bool hasButtons = SDL_JoystickNumButtons(joystick) >= 4;
  SDL_JoystickClose(joystick);
  return hasButtons;
}

void AssumeCommonLayout(int index) {
  SDL_JoystickGUID guid = SDL_JoystickGetDeviceGUID(index);
  guid.data[2] = guid.data[3] = 0;  // Layouts are looked up without this checksum of the name.
  // Room for 32 hex digits and the terminator. The layout text starts with a comma because this id
  // goes in front of it.
  char text[33];
  SDL_JoystickGetGUIDString(guid, text, sizeof text);
  SDL_GameControllerAddMapping((std::string(text) + kCommonLayout).c_str());
}

void OpenPad(int index) {
  // `index` is only a place in the current device list and can shift as devices come and go. The
  // instance id stays with the device, so it names the pad from here on.
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
  if (SDL_GameControllerFromInstanceID(id) != nullptr) return;
  // The layout must be added before the open, which fails for a joystick without one.
  if (SDL_IsGameController(index) == SDL_FALSE && LooksLikePad(index)) AssumeCommonLayout(index);
  if (SDL_GameController* pad = SDL_GameControllerOpen(index)) {
    const auto style = LookUp(kStyles, SDL_GameControllerGetType(pad));
    Input::Inject(PadAttachEvent{id, style.value_or(DeviceStyle::Unknown)});
  }
}

void ClosePad(SDL_JoystickID id) {
  // The detach is queued even when no pad was open; `Input` ignores ids it does not know.
  if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(id)) SDL_GameControllerClose(pad);
  Input::Inject(PadDetachEvent{id});
}

void TranslatePadButton(const SDL_ControllerButtonEvent& event) {
  if (const auto button = LookUp(kButtons, event.button)) {
    Input::Inject(PadButtonEvent{event.which, *button, event.state == SDL_PRESSED});
  }
}

void TranslatePadAxis(const SDL_ControllerAxisEvent& event) {
  const auto axis = LookUp(kAxes, event.axis);
  if (!axis) return;
  // 32767 becomes 1, and -32768 falls a hair below -1, which the clamping in `Readings` absorbs.
  // SDL counts stick down as positive, so the vertical axis is flipped.
  const float value = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
  Input::Inject(PadAxisEvent{event.which, *axis, *axis == PadAxis::LeftStickY ? -value : value});
}

/// The lifts of these fingers will go to another window.
void CancelFingers() {
  // Sent whether or not the button is held, since a cancel for an unknown finger does nothing. The
  // empty position never reaches the touch.
  Input::Inject(FingerEvent{FingerKind::Cancel, {}, kMouseFinger});
  for (int device = 0; device < SDL_GetNumTouchDevices(); ++device) {
    const SDL_TouchID id = SDL_GetTouchDevice(device);
    for (int i = 0; i < SDL_GetNumTouchFingers(id); ++i) {
      Input::Inject(FingerEvent{FingerKind::Cancel, {}, SDL_GetTouchFinger(id, i)->id});
    }
  }
}

}  // namespace

void TranslateInputEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return TranslateKey(event.key);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return TranslateMouseButton(event.button);
    case SDL_MOUSEMOTION:
      return TranslateMouseMotion(event.motion);
    case SDL_FINGERDOWN:
      return TranslateFinger(event.tfinger, FingerKind::Down);
    case SDL_FINGERMOTION:
      return TranslateFinger(event.tfinger, FingerKind::Move);
    case SDL_FINGERUP:
      return TranslateFinger(event.tfinger, FingerKind::Up);
    // The joystick event is used because a pad without a known layout gets no controller event.
    // Here `which` is a list index; in the removal below it is an instance id.
    case SDL_JOYDEVICEADDED:
      return OpenPad(event.jdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
      return ClosePad(event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return TranslatePadButton(event.cbutton);
    case SDL_CONTROLLERAXISMOTION:
      return TranslatePadAxis(event.caxis);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelFingers();
      return;
    default:
      return;
  }
}

}  // namespace Engine
