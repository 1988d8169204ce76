/*
 * Plays each of the hero's moves on the real rig and checks the events its animation raises. Turn
 * stands in for the game's turn logic: it records what it hears and clears the move's flag on a
 * finishing event, which lets the animator go back to idle. Each move is tried from rest and out
 * of a slide.
 */
#include "engine/animation/animator.h"
#include "support/engine_test.h"

namespace Drov {
namespace {

using namespace Engine;

struct Move {
  const char* parameter;
  /// What the turn waits for, in order.
  std::vector<std::string_view> events;
};

const Move kMoves[] = {
    {"punch", {"PlayerStartOmni", "FinishPlayerOmni"}},
    {"push", {"PushBlock"}},
    {"break", {"BreakBlock"}},
    {"hit", {"FinishPlayerHit"}},
    {"sword_pickup", {"FinishPlayerSwordPickup"}},
    {"skill_shuriken", {"SkillShurikenDamage", "FinishPlayerShuriken"}},
    {"skill_globalstun", {"SkillGlobalStunEffect", "FinishPlayerGlobalStun"}},
    {"skill_healing", {"SkillHealingEffect", "FinishPlayerHealing"}},
};

/// Notes the events, and ends a move as the game does: by clearing its flag.
struct Turn : Component {
  static void Describe(Fields<Turn>& fields) {
    for (const Move& move : kMoves) {
      for (const std::string_view event : move.events) {
        // Holding move by reference is sound because kMoves has static storage and outlives the
        // component.
        fields.Action(event, [&move, event](Turn& self) {
          self.heard.push_back(event);
          // "push" and "break" list no finishing event, so Turn leaves their flags set and the
          // animator must reach idle regardless.
          if (event.starts_with("Finish")) {
            self.Self()->Get<Animator>()->SetBool(move.parameter, false);
          }
        });
      }
    }
  }

  std::vector<std::string_view> heard;
};

class HeroClips : public Testing::EngineTest {
 protected:
  HeroClips() : EngineTest({.packFolder = DROV_PACKS}) { ComponentTable::Add<Turn>("Turn"); }
};

TEST_F(HeroClips, EveryMoveRaisesItsEventsOnceAndEndsInIdle) {
  for (const bool sliding : {false, true}) {
    for (const Move& move : kMoves) {
      SCOPED_TRACE(move.parameter);
      Object* hero = Spawn(R"({"extends": "rigs/hero", "components": {"Turn": {}}})");
      Animator* animator = hero->Get<Animator>();
      animator->SetBool("have_sword", true);
      animator->SetBool("move", sliding);
      Step(5);

      animator->SetBool("move", false);
      animator->SetBool(move.parameter, true);
      StepSeconds(1.2f);
      // Comparing whole vectors catches a missing, repeated or misplaced event.
      EXPECT_EQ(hero->Get<Turn>()->heard, move.events);
      EXPECT_EQ(animator->CurrentState(), "idle");
      hero->Destroy();
    }
  }
}

}  // namespace
}  // namespace Drov
