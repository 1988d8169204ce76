#include "engine/platform/step_clock.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// A step this near is taken with the others, as a refresh missed by a hair is a whole one.
constexpr double kEarly = StepClock::kStep / 4;
/// Covers the error of real monitors (59.94 Hz) and is far too little to be felt.
constexpr double kLargestNudge = StepClock::kStep * 0.003;

}  // namespace

int StepClock::TakeSteps(double now) {
  const double steps = std::max(std::floor((now - due_ + kEarly) / kStep) + 1, 0.0);
  due_ = steps > kMostSteps ? now + kStep : due_ + steps * kStep;
  return static_cast<int>(std::min<double>(steps, kMostSteps));
}

void StepClock::Synchronize(double now, int refreshRate) {
  const double refreshes = refreshRate * kStep;
  const double whole = std::round(refreshes);
  if (whole < 1 || std::abs(refreshes - whole) > 0.02 * whole) return;
  // A step is best started one refresh before its frame is shown.
  const double best = now + kStep * (whole - 1) / whole;
  due_ += std::clamp(best - due_, -kLargestNudge, kLargestNudge);
}

}  // namespace Engine
