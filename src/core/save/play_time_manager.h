#pragma once

#include "core/framework/singleton.h"

namespace Drov::inline SaveLoad {

/// Counts the real seconds of play, loading aside, for the whole run.
class PlayTimeManager : public Singleton<PlayTimeManager> {
 public:
  float PlayTime() const { return static_cast<float>(playTime_); }
  void SetPlayTime(float seconds) { playTime_ = seconds; }
  void Reset() { SetPlayTime(0); }

  void Update() override;

 protected:
  void SingletonAwake() override;

 private:
  /// A float would run several percent fast or slow after a few hours of adding frames.
  double playTime_ = 0;
};

}  // namespace Drov::inline SaveLoad
