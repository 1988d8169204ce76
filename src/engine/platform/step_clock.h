#pragma once

namespace Engine {

/// Decides when the real-time loop steps, so that play is as fast on every monitor.
/// Times are seconds on any steady clock.
class StepClock {
 public:
  static constexpr double kStep = 1.0 / 60;
  /// After a longer hitch the game loses time rather than racing to make it up.
  static constexpr int kMostSteps = 6;

  explicit StepClock(double now) : due_(now) {}

  /// When the next step should start.
  double Due() const { return due_; }
  /// How many steps to run now, which then count as run.
  int TakeSteps(double now);

  /// Call on return from showing a frame in sync with the monitor. A monitor near a multiple of
  /// the step rate then sets the pace, so that the two never drift into a dropped or doubled frame.
  void Synchronize(double now, int refreshRate);

 private:
  double due_;
};

}  // namespace Engine
