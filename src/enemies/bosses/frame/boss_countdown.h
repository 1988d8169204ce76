#pragma once

#include <vector>

#include "engine/base/handle.h"

namespace Drov {

class CountdownController;

inline namespace Enemy {

/// The turns that a boss leaves the hero, shown on every display of the room. A display's digit 0
/// is its idle face, and digit n + 1 reads "n".
class BossCountdown {
 public:
  explicit BossCountdown(int turns) : turns_(turns), movementCounter_(turns) {}

  /// Finds the room's displays, and shows their idle faces.
  void Setup();
  void Rewind() { movementCounter_ = turns_; }
  void Show() const;
  void Hide() const;
  /// Goes on below zero, where the displays turn blank.
  void Tick();
  /// The turn that is about to be counted is the last one, or later.
  bool IsRunningOut() const { return movementCounter_ <= 1; }

 private:
  void ToggleCountdownDigit(int digit, bool active) const;
  void UpdateCountdownTimer(int currentDigit) const;

  int turns_;
  int movementCounter_;
  std::vector<Engine::Handle<CountdownController>> countdownControllers_;
};

}  // namespace Enemy
}  // namespace Drov
