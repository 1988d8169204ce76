/*
 * Checks two pieces of the engine's mathematics: inverting a transform and easing towards a
 * target.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Affine, InverseUndoesATurnedAndMirroredMap) {
  const Affine map = Affine::From({3, -2}, 30, {-2, 0.5f});
  EXPECT_LT(Distance(map.Inverse().Point(map.Point({5, 7})), {5, 7}), 1e-4f);
}

TEST(SmoothDamp, ArrivesWithoutOvershooting) {
  Vec2 position;
  // At this speed a single undamped step would cover 40 / 60 = 0.67 of the way.
  Vec2 velocity{40, 0};
  for (int step = 0; step < 120; ++step) {
    position = SmoothDamp(position, {1, 0}, velocity, 0.3f, 1 / 60.0f);
    ASSERT_LE(position.x, 1);
  }
  EXPECT_NEAR(position.x, 1, 1e-3f);
}

}  // namespace
}  // namespace Engine
