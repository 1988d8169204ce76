#pragma once

#include "engine/base/named_enum.h"

namespace Engine {

/// Game time follows the time scale and stands still at 0; real time does not.
ENGINE_ENUM(Clock, Game, Real);

/// The game's two clocks, in seconds. Both advance by whole steps, never by the wall clock.
class Time {
 public:
  static constexpr int kStepsPerSecond = 60;
  static constexpr float kStep = 1.0f / kStepsPerSecond;
  /// Durations are reached this much early, so that rounding never costs a frame.
  static constexpr float kTolerance = 1e-4f;

  static int Frame() { return frame_; }
  static double Now(Clock clock = Clock::Game) {
    return clock == Clock::Game ? gameTime_ : static_cast<double>(frame_) / kStepsPerSecond;
  }
  static float Delta(Clock clock = Clock::Game) {
    return clock == Clock::Game ? gameDelta_ : kStep;
  }

  static float Scale() { return scale_; }
  /// Takes effect with the next step.
  static void SetScale(float scale) { scale_ = scale < 0 ? 0 : scale; }

 private:
  friend class Runtime;

  static void Advance() {
    ++frame_;
    gameDelta_ = kStep * scale_;
    gameTime_ += gameDelta_;
  }

  static inline int frame_ = 0;
  static inline float scale_ = 1;
  static inline float gameDelta_ = kStep;
  static inline double gameTime_ = 0;
};

}  // namespace Engine
