/*
 * Drives a component's life from its own flag and its object's activity, and maps names to
 * component types. Refresh compares the wanted state with the current one, so repeating it without
 * a change does nothing.
 */
#include "engine/scene/component.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

std::map<std::string, const ComponentType*, std::less<>> typesByName;

}  // namespace

const std::string& Component::Name() const { return object_->Name(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before waking, only the flag is stored; the Refresh that wakes it will honour it.
  if (awake_) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_->ActiveInHierarchy()) return {};
  hasRoutines_ = true;
  return Scheduler::RunAttached(this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines_, false)) Scheduler::KillAttached(this);
}

void Component::Refresh() {
  if (!awake_ && object_->ActiveInHierarchy()) {
    // Set before the call, so that a Refresh from within Awake does not wake it again.
    awake_ = true;
    Awake();
  }
  if (!object_->ActiveInHierarchy()) StopAllRoutines();

  // Worked out after Awake, which may have disabled the component or deactivated its object.
  const bool shouldRun = enabled_ && object_->ActiveInHierarchy();
  if (shouldRun == running_) return;
  running_ = shouldRun;
  if (running_) {
    World::Enlist(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}

std::size_t ComponentType::Count() {
  static std::size_t count = 0;
  return count++;
}

void ComponentTable::Add(std::string_view name, const ComponentType& type) {
  // Adding a name again replaces its earlier type.
  typesByName.insert_or_assign(std::string(name), &type);
}

const ComponentType& ComponentTable::Get(std::string_view name, const DataNode& place) {
  const auto found = typesByName.find(name);
  if (found == typesByName.end()) {
    place.Fail(fmt::format("unknown component \"{}\"; is it in the component table?", name));
  }
  return *found->second;
}

}  // namespace Engine
