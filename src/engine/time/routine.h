#pragma once

#include <coroutine>
#include <utility>

#include "engine/time/time.h"

namespace Engine {

/// What a suspended routine waits for; made by the four functions below.
struct Wait {
  bool untilEndOfFrame = false;
  Clock clock = Clock::Real;
  float seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> routine) const;
  void await_resume() const {}
};

[[nodiscard]] inline Wait NextFrame() { return {}; }
/// After this frame's `LateUpdate`; asked for there, after the next one's.
[[nodiscard]] inline Wait EndOfFrame() { return {.untilEndOfFrame = true}; }
/// Timed waits last at least until the next frame.
[[nodiscard]] inline Wait Seconds(float seconds) { return {false, Clock::Game, seconds}; }
[[nodiscard]] inline Wait RealSeconds(float seconds) { return {false, Clock::Real, seconds}; }

/// Work spread over frames. It does nothing until it is started (`Component::StartRoutine`,
/// `Scheduler::Run`) or awaited by another routine, which goes on in the frame this one ends in.
///
/// Write routines as member or free functions that take their arguments by value: a capturing
/// lambda or a reference would dangle. Across a wait, keep handles, not pointers.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ReturnToCaller {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept;
      void await_resume() const noexcept {}
    };

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const { throw; }

    std::coroutine_handle<> caller;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const;
  void await_resume() const {}

 private:
  friend class Task;

  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

}  // namespace Engine
