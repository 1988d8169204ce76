#pragma once

#include <string_view>

#include "engine/base/handle.h"
#include "engine/time/routine.h"

namespace Engine {

class Task;

/// Names a started routine. Safe to use after the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Task* task);

  bool IsRunning() const;
  /// From inside the routine itself, the code up to its next `co_await` or the end of the
  /// innermost nested routine still runs, and nothing after that.
  void Stop() const;

 private:
  Handle<Task> task_;
};

/// Resumes routines once a frame, in the order they were started.
namespace Scheduler {

/// Runs the first step inside the call. The routine goes on while its owner is disabled or
/// inactive, and is dropped when the owner is destroyed. Tags are global.
RoutineHandle Run(Owner owner, Routine routine, std::string_view tag = {});
/// Stops every routine with that tag, whoever started it.
void Kill(std::string_view tag);

/// For `Component`: routines that also stop when the owner's object is deactivated.
RoutineHandle RunAttached(Owner owner, Routine routine);
void KillAttached(const Tracked* owner);

/// For the runtime.
void ResumeDue();
void ResumeAtEndOfFrame();
void KillAll();

}  // namespace Scheduler
}  // namespace Engine
