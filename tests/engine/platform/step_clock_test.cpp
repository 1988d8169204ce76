/*
 * Simulates the main loop on monitors of different refresh rates and checks that the game keeps
 * its speed and moves evenly. The clock says when the next step is due and how many to take, and
 * is told of each refresh so that it can lock on to the monitor.
 */
#include "engine/platform/step_clock.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace Engine {
namespace {

struct Session {
  int steps = 0;
  /// What was seen once the loop had settled.
  std::set<int> stepsPerFrame;
  std::set<int> refreshesPerFrame;
};

/// A minute of the main loop on a monitor, with frames that take 1 to 6 ms.
Session PlayMinute(double hertz) {
  Session session;
  Random random;
  double now = 0.011;
  int shownAt = 0;
  StepClock clock(now);
  while (now < 60) {
    now = std::max(now, clock.Due());
    const int steps = clock.TakeSteps(now);
    // The frame appears at the first refresh after its work is done, hence the rounding up.
    const int refresh = static_cast<int>(std::ceil((now + random.Range(0.001f, 0.006f)) * hertz));
    now = refresh / hertz + random.Range(0, 0.001f);
    clock.Synchronize(now, static_cast<int>(std::lround(hertz)));
    session.steps += steps;
    // The first ten seconds are left out while the clock finds its rhythm.
    if (now > 10) {
      session.stepsPerFrame.insert(steps);
      session.refreshesPerFrame.insert(refresh - shownAt);
    }
    shownAt = refresh;
  }
  return session;
}

TEST(StepClock, PlaysAsFastOnEveryMonitorAndShowsEveryStep) {
  for (double hertz : {59.94, 60.0, 60.05, 75.0, 119.88, 120.0, 144.0}) {
    const Session session = PlayMinute(hertz);
    // One step per refresh at 59.94 Hz makes about 3596 steps a minute, hence the tolerance.
    EXPECT_NEAR(session.steps, 3600, 8) << hertz;
    EXPECT_EQ(session.stepsPerFrame, std::set{1}) << hertz;
  }
}

TEST(StepClock, ShowsEachStepEquallyLongAtMultiplesOfSixty) {
  EXPECT_EQ(PlayMinute(59.94).refreshesPerFrame, std::set{1});
  EXPECT_EQ(PlayMinute(60.05).refreshesPerFrame, std::set{1});
  EXPECT_EQ(PlayMinute(119.88).refreshesPerFrame, std::set{2});
}

TEST(StepClock, CatchesUpAfterASlowFrameButNotAfterAFreeze) {
  StepClock clock(0);
  // Steps are due at 0, 1 and 2 times kStep, which makes three.
  EXPECT_EQ(clock.TakeSteps(2 * StepClock::kStep), 3);
  EXPECT_EQ(clock.TakeSteps(10), StepClock::kMostSteps);
  // The steps beyond the limit were dropped, not saved up for later.
  EXPECT_EQ(clock.TakeSteps(10), 0);
}

}  // namespace
}  // namespace Engine
