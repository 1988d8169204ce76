#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// A key by its place on the keyboard, named after the US layout. Digits are the top row.
// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Key1, Key2, Key3, Key4, Key5, Key6, Key7, Key8, Key9, Key0,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Return, Escape, Backspace, Tab, Space, PageUp, PageDown,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  Count
};
// clang-format on

/// "W", "1", "F2", "Return", "LeftArrow"; case does not matter.
std::optional<Key> KeyFromName(std::string_view name);

/// Anything on a controller that reads from 0 to 1.
enum class PadControl {
  Action1,  ///< The lower face button.
  Action2,  ///< The right one.
  Action3,  ///< The left one.
  Action4,  ///< The upper one.
  LeftBumper,
  RightBumper,
  LeftTrigger,
  RightTrigger,
  Start,
  Back,
  DPadLeft,
  DPadRight,
  DPadUp,
  DPadDown,
  LeftStickLeft,
  LeftStickRight,
  LeftStickUp,
  LeftStickDown,
  Count
};

enum class PadAxis { LeftStickX, LeftStickY, LeftTrigger, RightTrigger };

/// Whose button symbols a controller carries.
enum class DeviceStyle {
  Unknown,
  Xbox360,
  XboxOne,
  PlayStation2,
  PlayStation3,
  PlayStation4,
  PlayStation5,
  PlayStationVita,
  PlayStationMove,
  NintendoSwitch
};

enum class DeviceKind { Keyboard, Controller, Touch };

struct InputDevice {
  DeviceKind kind = DeviceKind::Keyboard;
  DeviceStyle style = DeviceStyle::Unknown;
  int id = 0;  ///< Tells controllers apart.

  bool operator==(const InputDevice&) const = default;
};

}  // namespace Engine
