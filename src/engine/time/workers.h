#pragma once

#include <functional>

/// Jobs on threads of their own. Each is joined at the start of the next step, so the frame in
/// which its result appears never depends on the machine.
namespace Engine::Workers {

/// The job must not touch objects or handles, and must not throw.
void Start(std::function<void()> job);
void JoinAll();

}  // namespace Engine::Workers
