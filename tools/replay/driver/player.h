#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "replay/driver/session.h"

namespace Engine {
class Selectable;
}

namespace Replay {

/// Plays with one device, through the raw events that the real device would send.
class Player {
 public:
  Player(Session& session, Engine::DeviceKind device);

  /// "up", "tap", "skill1" and so on.
  static bool IsInput(std::string_view name);
  /// Makes the input, without settling. A finger presses the control that stands for a key, and
  /// does nothing when none is showing.
  void Make(std::string_view input);
  /// Reaches and presses the control of that object name. Throws `Failure` when it cannot.
  void Choose(std::string_view name);
  /// Plugs in a new controller of that style ("xbox", "playstation", "other" or "unknown"); a
  /// player with a pad then plays with it. Without settling.
  void Plug(std::string_view style);
  /// Unplugs the controller plugged in last; a player with a pad goes back to the one before.
  void Unplug();

 private:
  void Touch(Engine::Vec2 from, Engine::Vec2 to);
  void Tap(const Engine::Selectable& control);
  void NavigateTo(const Engine::Selectable& control);

  Session& session_;
  Engine::DeviceKind device_;
  /// The controllers plugged in, the one in use last.
  std::vector<int> pads_;
};

}  // namespace Replay
