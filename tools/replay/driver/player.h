#pragma once

#include <string_view>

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

 private:
  void Touch(Engine::Vec2 from, Engine::Vec2 to);
  void Tap(const Engine::Selectable& control);
  void NavigateTo(const Engine::Selectable& control);

  Session& session_;
  Engine::DeviceKind device_;
};

}  // namespace Replay
