/*
 * Moves, scales and shakes an object over simulated frames and checks where it ends up and how
 * often completion is reported. Most tweens pass through a helper that makes them linear, so that
 * positions can be worked out by hand, and counts their completions. Killing tweens and destroying
 * their targets or owners are covered too.
 */
#include "engine/time/tween.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

class Tweens : public Testing::EngineTest {
 protected:
  // The owner guards only the callback: if it dies, the tween goes on but the completion is not
  // counted.
  Tween Counted(Tween tween, Owner owner = nullptr) {
    return tween.SetEase(Ease::Linear).OnComplete(owner, [this] { ++completions; });
  }

  Object* object = Object::Create("moved");
  int completions = 0;
};

TEST_F(Tweens, StartValueIsReadAfterTheDelay) {
  Counted(Tween::Move(object, {10, 0}, 1).SetDelay(0.5f));
  Step(10);
  object->SetPosition({2, 0});
  Step(50);
  // Half a second of delay and half of the move have passed: from 2 towards 10, that is 6. A start
  // read before the delay would give 5.
  EXPECT_NEAR(object->Position().x, 6, 1e-3f);
  Step(30);
  EXPECT_EQ(object->Position().x, 10);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, RelativeMovesAndShakesBlendWithoutDrift) {
  Tween::MoveBy(object, {2, 0}, 0.5f);
  Tween::MoveBy(object, {0, 3}, 0.2f);
  Tween::Shake(object, 0.3f, 1, 40);
  Step(40);
  // Both moves and the shake change the position at the same time, so each must add its own part
  // and the shake must leave nothing behind.
  EXPECT_LT(Distance(object->Position(), {2, 3}), 1e-4f);
}

TEST_F(Tweens, KillCompletesOnlyWhenAsked) {
  Counted(Tween::Scale(object, {3, 3}, 1)).SetId(1);
  Counted(Tween::Move(object, {4, 0}, 1).SetDelay(5)).SetId(2);
  Tween::KillId(1);
  // Completing jumps to the end value and reports completion, even though the delay has not
  // passed.
  Tween::KillId(2, Tween::Ending::Complete);
  EXPECT_EQ(object->Position().x, 4);
  // Longer than the delay of 5 s and the move of 1 s, so a tween still alive would show itself.
  Step(400);
  EXPECT_EQ(object->LocalScale().x, 1);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, NothingRunsForADeadTargetOrOwner) {
  Object* other = Object::Create("other");
  const Tween orphan = Counted(Tween::Move(other, {1, 1}, 0.2f));
  Counted(Tween::Move(object, {1, 1}, 0.2f), other);
  Step(2);
  other->Destroy();
  Step(20);
  // Its target is gone, so even a requested completion is not reported.
  orphan.Kill(Tween::Ending::Complete);
  EXPECT_EQ(object->Position().x, 1);
  EXPECT_EQ(completions, 0);
}

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
  for (const Enumerator& entry : Enumerators<Ease>()) {
    const auto ease = static_cast<Ease>(entry.value);
    // Neighbouring samples may differ by at most 0.04; Step is left out because it jumps by
    // design.
    for (int i = 0; i < 2000 && ease != Ease::Step; ++i) {
      ASSERT_NEAR(Evaluate(ease, i / 2000.0f), Evaluate(ease, (i + 1) / 2000.0f), 0.04f)
          << entry.name << " at " << i;
    }
  }
}

}  // namespace
}  // namespace Engine
