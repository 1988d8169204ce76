/*
 * Checks how an animated entity takes its place on the grid, replaces one move with another and
 * restarts an animation. The fixture spawns one entity with a small animator graph of two states,
 * and steps once before each test.
 */
#include "core/entities/animated_entity.h"
#include "engine/storage/pack.h"
#include "support/engine_test.h"

namespace Drov {
namespace {

class Entities : public Testing::EngineTest {
 protected:
  Entities() {
    Engine::ComponentTable::Add<AnimatedEntity>("AnimatedEntity");
    Engine::Assets::Override("animators/e.json", R"({"parameters": {"death": "Bool"},
      "states": {"idle": {}, "death": {"length": 1}},
      "transitions": [{"from": "idle", "to": "death", "when": {"death": true}}]})");
    // The position lies between cells on purpose: 2.5 and 3.4 must become 2 and 3.
    entity = Spawn(R"({"position": [2.5, 3.4],
      "components": {"Animator": {"graph": "e"}, "AnimatedEntity": {"animator": "."}}})")
                 ->Get<AnimatedEntity>();
    Step();
  }

  AnimatedEntity* entity;
};

TEST_F(Entities, SnapToTheirCellAndANewMoveDropsTheOld) {
  EXPECT_EQ(entity->Self()->Position(), (Engine::Vec2{2, 3}));
  EXPECT_EQ(entity->NextPosition(), GridPosition(2, 3));

  // The callback fails the test, so the replaced move must not report that it is complete.
  entity->MoveTransform({9, 9}, 1).OnComplete(entity, [] { FAIL(); });
  entity->MoveTransform({4, 3}, 0.1f);
  StepSeconds(2);
  EXPECT_EQ(entity->CurrentPosition(), GridPosition(4, 3));
}

TEST_F(Entities, PlayingTheCurrentStateRestartsIt) {
  entity->PlayAnimation(AnimatorMap::Bool::DEATH);
  // 30 steps are half of the state's length of 1 second.
  Step(30);
  EXPECT_NEAR(entity->GetAnimator()->NormalizedTime(), 0.5f, 1e-3f);
  entity->PlayAnimation(AnimatorMap::Bool::DEATH);
  EXPECT_EQ(entity->GetAnimator()->NormalizedTime(), 0);
}

}  // namespace
}  // namespace Drov
