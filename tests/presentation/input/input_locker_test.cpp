/*
 * Checks who can end an input lock and what each kind of lock hides. The fixture builds a
 * HUDController with a hud part and a buttons part, and State() folds the lock and the parts still
 * showing into one string to compare.
 */
#include "presentation/input/input_locker.h"

#include "app/components/component_table.h"
#include "support/engine_test.h"

namespace Drov {
namespace {

using Engine::Object;

class InputLockerTest : public Testing::EngineTest {
 protected:
  InputLockerTest() {
    RegisterGameComponents();
    hud = Spawn(R"({"children": [{"name": "hud"}, {"name": "buttons"}], "components": {
                      "HUDController": {"HUDTransform": "hud", "mobileButtons": "buttons"}}})");
  }

  std::string State() const {
    std::string state = InputLocker::Locked() ? "locked" : "free";
    for (const Object* part : hud->Children()) {
      if (part->ActiveSelf()) state += " " + part->Name();
    }
    return state;
  }

  Object* hud = nullptr;
  Object* first = Object::Create("First");
  Object* second = Object::Create("Second");
};

TEST_F(InputLockerTest, StaysLockedUntilEveryHolderHasLetGo) {
  InputLocker::LockInputWithPriority(second, false);
  // The holder's first call decides: it hides only the buttons, and a later true from the same
  // holder does not take the hud away.
  InputLocker::LockInputWithPriority(second, true);
  EXPECT_EQ(State(), "locked hud");
  InputLocker::LockInputWithPriority(first, true);
  InputLocker::UnlockInput(first);
  // The hud object holds nothing, so its unlock changes nothing. The part hidden for first stays
  // hidden until second lets go.
  InputLocker::UnlockInput(hud);
  EXPECT_EQ(State(), "locked");
  InputLocker::UnlockInput(second);
  EXPECT_EQ(State(), "free hud buttons");
}

TEST_F(InputLockerTest, ALockWithoutHolderEndsWithAnyUnlock) {
  InputLocker::LockInput();
  EXPECT_EQ(State(), "locked hud buttons");
  InputLocker::UnlockInput(first);
  EXPECT_EQ(State(), "free hud buttons");

  InputLocker::LockInputWithPriority(first, true);
  // RemoveEvent drops the holder but not the lock, which then ends like one without a holder.
  InputLocker::RemoveEvent(first);
  EXPECT_EQ(State(), "locked");
  InputLocker::UnlockInput(second);
  EXPECT_EQ(State(), "free hud buttons");
}

TEST_F(InputLockerTest, AHoldOutlastsItsCallerUntilCleared) {
  InputLocker::LockInputWithPriority(first, false);
  first->DestroyNow();
  InputLocker::UnlockInput(second);
  EXPECT_EQ(State(), "locked hud");
  InputLocker::Clear();
  EXPECT_EQ(State(), "free hud buttons");
}

}  // namespace
}  // namespace Drov
