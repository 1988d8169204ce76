/*
 * Maps progress from 0 to 1 onto an easing curve, storing only the In form of each and deriving
 * Out and InOut by mirroring.
 */
#include "engine/time/ease.h"

#include "engine/base/math.h"

namespace Engine {
namespace {

/// Four parabolic hops, each higher than the one before.
float InBounce(float t) {
  const float x = (1 - t) * 2.75f;
  const auto hop = [x](float center, float height) { return height - (x - center) * (x - center); };
  if (x < 1) return hop(0, 1);
  if (x < 2) return hop(1.5f, 0.25f);
  return x < 2.5f ? hop(2.25f, 0.0625f) : hop(2.625f, 0.015625f);
}

/// The In form of each curve; the other two forms mirror it.
constexpr float (*kCurves[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * t - 10) * std::cos((1 - t) * kPi * 20 / 3); },
    InBounce,
};

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are answered here because not every curve meets them: the exponential one gives about
  // 0.001 at 0.
  if (t >= 1) return 1;
  if (t <= 0 || ease == Ease::Step) return 0;
  if (ease == Ease::Linear) return t;

  // The table relies on the enum's order: `OutQuad` has index 4, so 4 / 3 picks the second curve
  // and 4 % 3 = 1 its Out form.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kCurves[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace Engine
