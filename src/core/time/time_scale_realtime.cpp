/*
 * Takes the difference of two real clock readings as the frame's length, and lets a routine wait
 * until these lengths add up.
 */
#include "core/time/time_scale_realtime.h"

#include "core/settings/game_global_variables.h"

namespace Drov {

void TimeScaleRealtime::Describe(Engine::Fields<TimeScaleRealtime>& fields) {
  fields.Add("pauseWhenGameIsPaused", &TimeScaleRealtime::pauseWhenGameIsPaused_);
}

void TimeScaleRealtime::Awake() {
  previousTimeSinceStartup_ = Engine::Time::Now(Engine::Clock::Real);
}

void TimeScaleRealtime::Update() {
  const double now = Engine::Time::Now(Engine::Clock::Real);
  // The stored reading moves on even while held, so the first frame after a pause does not count
  // the whole pause.
  const auto passed = static_cast<float>(now - std::exchange(previousTimeSinceStartup_, now));
  const bool held = pauseWhenGameIsPaused_ && GameGlobalVariables::isPaused;
  deltaTime_ = held ? 0 : std::max(passed, 0.0f);
}

Engine::Routine TimeScaleRealtime::TimeScaleRealtimeWaitForSeconds(float seconds) const {
  float waited = 0;
  // While `deltaTime_` is held at 0 the wait stands still; 0 seconds or less ends it without
  // waiting a frame.
  while (waited < seconds) {
    co_await Engine::NextFrame();
    waited += deltaTime_;
  }
}

}  // namespace Drov
