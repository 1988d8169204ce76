/*
 * Keeps the started routines and resumes those whose wait is over. A `co_await` on a `Wait`
 * records in the current task which coroutine to resume and when, then control returns to
 * `Resume`. Awaiting another routine passes control straight into it, and its end passes control
 * back to the caller, all within one `Resume`. Stopping only marks a task; the sweep after each
 * pass frees it.
 */
#include "engine/time/scheduler.h"

#include <memory>
#include <string>

namespace Engine {

/// A started routine with the routines nested in it.
class Task : public Tracked {
 public:
  Task(Owner owner, Routine routine, std::string_view tag, bool attached)
      : owner_(owner),
        routine_(std::move(routine)),
        innermost_(routine_.frame_),
        tag_(tag),
        attached_(attached) {}

  /// The task whose code is running.
  static Task& Current() { return *current_; }

  bool IsRunning() const { return !stopped_ && !owner_.Expired() && !routine_.frame_.done(); }
  bool HasTag(std::string_view tag) const { return tag_ == tag; }
  bool IsAttachedTo(const Tracked* owner) const { return attached_ && owner_ == owner; }
  void Stop() { stopped_ = true; }

  void Suspend(std::coroutine_handle<> innermost, const Wait& wait) {
    innermost_ = innermost;
    wait_ = wait;
    waitFrame_ = Time::Frame();
    wakeTime_ = Time::Now(wait.clock) + wait.seconds - Time::kTolerance;
  }

  // The frame check makes even a wait of zero seconds last until a later frame.
  bool IsDue() const {
    return !wait_.untilEndOfFrame && Time::Frame() > waitFrame_ &&
           Time::Now(wait_.clock) >= wakeTime_;
  }
  bool WaitsForEndOfFrame() const { return wait_.untilEndOfFrame; }

  void Resume() {
    // A running routine may start another, which resumes inside it, so the outer task has to
    // become current again afterwards.
    Task* const outer = std::exchange(current_, this);
    innermost_.resume();
    current_ = outer;
  }

  /// Control passes between nested routines only while the task has not been stopped.
  std::coroutine_handle<> ContinueWith(std::coroutine_handle<> next) const {
    // The no-op coroutine ends the chain and returns control to `Resume`. That happens after a
    // stop, or when the outermost routine ends and has no caller.
    return next && IsRunning() ? next : std::noop_coroutine();
  }

 private:
  static inline Task* current_ = nullptr;

  Owner owner_;
  // Must stay declared before `innermost_`, which is initialized from its frame.
  Routine routine_;
  std::coroutine_handle<> innermost_;
  std::string tag_;
  bool attached_;
  bool stopped_ = false;
  Wait wait_;
  int waitFrame_ = 0;
  double wakeTime_ = 0;
};

namespace {

/// Ended tasks stay until the sweep, so that none is freed while its code is on the stack.
std::vector<std::unique_ptr<Task>> tasks;

RoutineHandle Start(std::unique_ptr<Task> started) {
  // The pointer stays valid when the vector grows, since only the owning pointers move.
  Task* task = tasks.emplace_back(std::move(started)).get();
  if (task->IsRunning()) task->Resume();
  return RoutineHandle(task);
}

void ResumeThose(bool (Task::*isReady)() const) {
  // The count is taken first, so tasks started during the pass, which have already run their first
  // step, are left for a later one. Indexing survives the vector growing.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    if (task.IsRunning() && (task.*isReady)()) task.Resume();
  }
  std::erase_if(tasks, [](const auto& task) { return !task->IsRunning(); });
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> routine) const {
  Task::Current().Suspend(routine, *this);
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) const {
  frame_.promise().caller = caller;
  return Task::Current().ContinueWith(frame_);
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(
    std::coroutine_handle<promise_type> done) noexcept {
  return Task::Current().ContinueWith(done.promise().caller);
}

RoutineHandle::RoutineHandle(Task* task) : task_(task) {}

bool RoutineHandle::IsRunning() const { return task_ && task_->IsRunning(); }

void RoutineHandle::Stop() const {
  if (task_) task_->Stop();
}

RoutineHandle Scheduler::Run(Owner owner, Routine routine, std::string_view tag) {
  return Start(std::make_unique<Task>(owner, std::move(routine), tag, false));
}

RoutineHandle Scheduler::RunAttached(Owner owner, Routine routine) {
  return Start(std::make_unique<Task>(owner, std::move(routine), "", true));
}

void Scheduler::Kill(std::string_view tag) {
  // Untagged and attached tasks carry an empty tag, so without this check they would all be
  // stopped.
  if (tag.empty()) return;
  for (const auto& task : tasks) {
    if (task->HasTag(tag)) task->Stop();
  }
}

void Scheduler::KillAttached(const Tracked* owner) {
  for (const auto& task : tasks) {
    if (task->IsAttachedTo(owner)) task->Stop();
  }
}

void Scheduler::ResumeDue() { ResumeThose(&Task::IsDue); }
void Scheduler::ResumeAtEndOfFrame() { ResumeThose(&Task::WaitsForEndOfFrame); }
// Frees the tasks at once rather than marking them, so it must not be called from inside a
// routine.
void Scheduler::KillAll() { tasks.clear(); }

}  // namespace Engine
