/*
 * Runs the game in real time: each pass sleeps until the step clock's next due time, reads events,
 * runs the steps that are due and draws once enough of them have gathered. Steps and frames are
 * counted apart, so a frame limit or a slow monitor changes how often the game is drawn but not
 * how fast it plays. Quitting is a flag that the loops test, so a pass that has begun still
 * finishes.
 */
#include "engine/platform/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/base/log.h"
#include "engine/input/sdl_events.h"
#include "engine/platform/application.h"
#include "engine/platform/display.h"
#include "engine/platform/profiler.h"
#include "engine/platform/screen.h"
#include "engine/platform/step_clock.h"
#include "engine/render/frame.h"
#include "engine/runtime.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

using Duration = std::chrono::duration<double>;

constexpr Duration kPollWhileMinimized{0.1};

double Now() { return Duration(std::chrono::steady_clock::now().time_since_epoch()).count(); }

void PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) Application::Quit();
    if (event.type == SDL_WINDOWEVENT) {
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetFocus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::SetFocus(false);
    }
    // Every event is passed on, including the window and quit events handled above.
    TranslateInputEvent(event);
  }
}

// Keeps the runtime suspended until the window is back or the game quits. Events must be pumped
// here, or neither change would ever be noticed.
void WaitWhileMinimized(Runtime& runtime) {
  runtime.SetSuspended(true);
  while (Display::IsMinimized() && !Application::IsQuitting()) {
    // Waiting on events instead would poll the controllers a thousand times a second.
    std::this_thread::sleep_for(kPollWhileMinimized);
    PumpEvents();
  }
  runtime.SetSuspended(false);
}

int StepsPerFrame() {
  const int target = Application::TargetFrameRate();
  // Rounds up so that the limit is never exceeded: at 60 steps a second a target of 25 gives (60 +
  // 24) / 25 = 3 steps a frame, which is 20 frames a second. A target above the step rate gives 1.
  return target > 0 ? (Time::kStepsPerSecond + target - 1) / target : 1;
}

void Loop(Runtime& runtime) {
  StepClock clock(Now());
  int undrawnSteps = 0;
  while (!Application::IsQuitting()) {
    // Input is read after the wait, so that it is as fresh as can be.
    std::this_thread::sleep_for(Duration(clock.Due() - Now()));
    PumpEvents();
    if (Display::IsMinimized()) {
      WaitWhileMinimized(runtime);
      // A fresh clock forgets the time spent minimized, which would otherwise count as overdue
      // steps and be run in a burst.
      clock = StepClock(Now());
      continue;
    }
    for (int steps = clock.TakeSteps(Now()); steps > 0; --steps, ++undrawnSteps) runtime.Step();
    // The count carries over from pass to pass. As at least one step is needed, a pass that ran
    // none does not draw the same state again.
    if (undrawnSteps < StepsPerFrame()) continue;
    undrawnSteps = 0;
    Frame::Show();
    Profiler::CountFrameShown();
    // `Show` has just returned from waiting for the monitor, so the time read here marks a refresh
    // for the clock to follow.
    if (Screen::VSyncCount() != 0)
      clock.Synchronize(Now(), Screen::CurrentResolution().refreshRate);
  }
}

}  // namespace

void RunInWindow(Runtime& runtime, const std::string& title) {
  Display::OpenWindow(title);
  // The game is playable without controllers.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning(std::string("Controllers are unavailable: ") + SDL_GetError());
  }
  Loop(runtime);
  Display::Close();
}

void OpenWindow(const std::string& title) { Display::OpenWindow(title); }

void ReportFatalError(const std::string& title, const std::string& message) {
  Log::Error(message);
  Display::Close();  // A full-screen window would hide the box.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace Engine
