#pragma once

#include "engine/data/fields.h"
#include "engine/time/tween.h"

namespace Drov {

/// A moment of slow motion. Durations are seconds of real time.
struct SlowdownData {
  static void Describe(Engine::Fields<SlowdownData>& fields);

  Engine::Ease SlowdownEnterEase = Engine::Ease::Linear;
  float SlowdownEnterEaseDuration = 0;
  float SlowdownNewTimescale = 1;
  float SlowdownDuration = 0;
  Engine::Ease SlowdownRecoverEase = Engine::Ease::Linear;
  float SlowdownRecoverEaseDuration = 0;
};

/// The game's one way to the time scale.
class GameTime {
 public:
  static float GetTimeScale();
  static void SetTimeScale(float value);
  /// A caller other than the last one first stops every running change of the time scale.
  static void SetTimeScale(float value, int instanceHashId);
  /// Back to the configured game speed.
  static void ResetTimeScale();

  static Engine::Tween TweenToTimeScale(float newTimeScale, Engine::Ease ease, float easeDuration);
  static void DoSlowdown(const SlowdownData& slowdown);

  static inline int CurrentHashId = 0;
};

}  // namespace Drov
