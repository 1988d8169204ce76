/*
 * Runs coroutines on one component and counts how far they get, frame by frame. A routine starts
 * at once and runs to its first wait; nested ones hand control back to their caller when they end.
 * The tests also stop routines from inside, by tag and by destroying what they depend on.
 */
#include "support/engine_test.h"

namespace Engine {
namespace {

struct Actor : Component {
  // Ticks before it waits, so Count(2) ticks at the start and after one frame, and ends in the
  // second.
  Routine Count(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++ticks;
      co_await NextFrame();
    }
  }
  Routine WaitThenTick(Wait wait) {
    co_await wait;
    ++ticks;
  }
  Routine StopFromInside() {
    const std::string alive(100, 'x');
    co_await NextFrame();
    // Stops the outermost routine while this nested one is still executing. Its local string must
    // stay valid until the next wait, which the following line relies on.
    running.Stop();
    ticks += static_cast<int>(alive.size());
  }
  Routine Phases(bool cut) {
    co_await Count(2);
    if (cut) co_await StopFromInside();
    finished = true;
  }

  RoutineHandle running;
  int ticks = 0;
  bool finished = false;
};

class Routines : public Testing::EngineTest {
 protected:
  Actor* actor = Object::Create("actor")->Add<Actor>();
};

TEST_F(Routines, CallerGoesOnInTheFrameItsNestedRoutineEnds) {
  actor->running = actor->StartRoutine(actor->Phases(false));
  // The first tick happened inside StartRoutine, before any frame.
  EXPECT_EQ(actor->ticks, 1);
  Step();
  EXPECT_FALSE(actor->finished);
  Step();
  EXPECT_TRUE(actor->finished);
  EXPECT_FALSE(actor->running.IsRunning());
}

TEST_F(Routines, OneThatStopsItselfRunsNoLaterPhase) {
  actor->running = actor->StartRoutine(actor->Phases(true));
  Step(10);
  // Two ticks from Count and 100 from the string's length.
  EXPECT_EQ(actor->ticks, 102);
  EXPECT_FALSE(actor->finished);
}

TEST_F(Routines, OnlyRealWaitsPassWhileTimeStandsStill) {
  Time::SetScale(0);
  actor->StartRoutine(actor->WaitThenTick(Seconds(0.5f)));
  actor->StartRoutine(actor->WaitThenTick(RealSeconds(0.5f)));
  // Thirty frames make half a second of real time, so after 29 the real wait is not over yet.
  Step(29);
  EXPECT_EQ(actor->ticks, 0);
  Step();
  EXPECT_EQ(actor->ticks, 1);
  Time::SetScale(2);
  // At double speed, 15 frames add up to the half second of game time.
  Step(15);
  EXPECT_EQ(actor->ticks, 2);
}

TEST_F(Routines, EndWithTheirObjectTheirTagOrTheirOwner) {
  const RoutineHandle attached = actor->StartRoutine(actor->Count(99));
  const RoutineHandle tagged = Scheduler::Run(actor, actor->Count(99), "tag");
  const RoutineHandle plain = Scheduler::Run(actor, actor->Count(99));
  // Deactivation ends what the component started itself, but not what the scheduler runs with the
  // component as owner.
  actor->Self()->SetActive(false);
  EXPECT_TRUE(!attached.IsRunning() && tagged.IsRunning());
  Scheduler::Kill("tag");
  EXPECT_TRUE(!tagged.IsRunning() && plain.IsRunning());
  actor->Self()->Destroy();
  Step(3);
  EXPECT_FALSE(plain.IsRunning());
}

}  // namespace
}  // namespace Engine
