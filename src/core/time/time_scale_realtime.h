#pragma once

#include "engine/scene/component.h"

namespace Drov {

/// Measures real frame time, which it holds at 0 while the game is paused.
class TimeScaleRealtime : public Engine::Component {
 public:
  static void Describe(Engine::Fields<TimeScaleRealtime>& fields);

  void Awake() override;
  void Update() override;

  float DeltaTime() const { return deltaTime_; }
  Engine::Routine TimeScaleRealtimeWaitForSeconds(float seconds) const;

 private:
  bool pauseWhenGameIsPaused_ = true;
  double previousTimeSinceStartup_ = 0;
  float deltaTime_ = 0;
};

}  // namespace Drov
