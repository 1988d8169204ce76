#pragma once

#include "engine/scene/object.h"

namespace Drov {

/// Shows how many turns are left. A digit that it has no picture for is not shown.
class CountdownController : public Engine::Component {
 public:
  static void Describe(Engine::Fields<CountdownController>& fields);

  /// Hides every digit.
  void Reset();
  void ToggleDigit(int digit, bool active);
  /// Steps from that digit to the one below.
  void UpdateTimer(int currentDigit);

 private:
  /// Its child i shows the digit i.
  Engine::Handle<Engine::Object> countdownDigits_;
};

}  // namespace Drov
