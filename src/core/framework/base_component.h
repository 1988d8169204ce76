#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/object.h"

/// Base of the game's components.
///
/// A delayed call still fires when its component has been disabled, but never after the component
/// is destroyed. Tags are shared by the whole game.
class BaseComponent : public Engine::Component {
 public:
  using Callback = std::function<void()>;

  /// After `time` seconds of game time.
  void Invoke(Callback method, float time, std::string_view methodTag = {});
  /// After `time` seconds of real time; inside the call when that is 0 or less.
  void InvokeUnscaledTime(Callback method, float time, std::string_view methodTag = {});
  /// Stops every routine with that tag, whoever started it.
  static void CancelInvoke(std::string_view methodTag);

 private:
  static Engine::Routine InvokeImpl(Callback action, float time);
  static Engine::Routine InvokeImplUnscaledTime(Callback action, float delay);
};
