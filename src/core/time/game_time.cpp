/*
 * Reads and writes the engine's one time scale, either at once or through tweens that carry the id
 * TIME_SCALE. A slowdown is two such tweens in a row: the completion of the first starts the
 * second, which leads back to the configured game speed.
 */
#include "core/time/game_time.h"

#include "core/time/tween_map.h"
#include "presentation/developer/debug_variables.h"

namespace Drov {

using Engine::Time;
using Engine::Tween;

void SlowdownData::Describe(Engine::Fields<SlowdownData>& fields) {
  fields.Add("SlowdownEnterEase", &SlowdownData::SlowdownEnterEase)
      .Add("SlowdownEnterEaseDuration", &SlowdownData::SlowdownEnterEaseDuration)
      .Add("SlowdownNewTimescale", &SlowdownData::SlowdownNewTimescale)
      .Add("SlowdownDuration", &SlowdownData::SlowdownDuration)
      .Add("SlowdownRecoverEase", &SlowdownData::SlowdownRecoverEase)
      .Add("SlowdownRecoverEaseDuration", &SlowdownData::SlowdownRecoverEaseDuration);
}

float GameTime::GetTimeScale() { return Time::Scale(); }
void GameTime::SetTimeScale(float value) { Time::SetScale(value); }
void GameTime::ResetTimeScale() { SetTimeScale(DebugVariables::GameSpeed()); }

void GameTime::SetTimeScale(float value, int instanceHashId) {
  // `exchange` records the new caller and yields the old one, so repeated calls by one caller
  // leave a running tween alone.
  if (std::exchange(CurrentHashId, instanceHashId) != instanceHashId) {
    Tween::KillId(TweenMap::TIME_SCALE);
  }
  SetTimeScale(value);
}

Tween GameTime::TweenToTimeScale(float newTimeScale, Engine::Ease ease, float easeDuration) {
  // Runs on the real clock, since on a scaled one its length would change with the very value it
  // drives.
  return Tween::Value(nullptr, Time::Scale, Time::SetScale, newTimeScale, easeDuration)
      .SetEase(ease)
      .SetClock(Engine::Clock::Real)
      .SetId(TweenMap::TIME_SCALE);
}

void GameTime::DoSlowdown(const SlowdownData& slowdown) {
  TweenToTimeScale(slowdown.SlowdownNewTimescale, slowdown.SlowdownEnterEase,
                   slowdown.SlowdownEnterEaseDuration)
      .OnComplete(nullptr, [slowdown] {
        // `slowdown` is captured by copy because the reference may be gone by now. The delay
        // counts from the end of the first ease: 0.2 s in, 1 s held and 0.5 s out make 1.7 s.
        TweenToTimeScale(DebugVariables::GameSpeed(), slowdown.SlowdownRecoverEase,
                         slowdown.SlowdownRecoverEaseDuration)
            .SetDelay(slowdown.SlowdownDuration);
      });
}

}  // namespace Drov
