/*
 * Runs delayed callbacks as scheduler routines started for the component, with a tag by which they
 * can be stopped.
 */
#include "core/framework/base_component.h"

void BaseComponent::Invoke(Callback method, float time, std::string_view methodTag) {
  // The callback moves into a by-value coroutine parameter, so the routine still owns it after
  // this call returns.
  Engine::Scheduler::Run(this, InvokeImpl(std::move(method), time), methodTag);
}

void BaseComponent::InvokeUnscaledTime(Callback method, float time, std::string_view methodTag) {
  Engine::Scheduler::Run(this, InvokeImplUnscaledTime(std::move(method), time), methodTag);
}

void BaseComponent::CancelInvoke(std::string_view methodTag) { Engine::Scheduler::Kill(methodTag); }

Engine::Routine BaseComponent::InvokeImpl(Callback action, float time) {
  co_await Engine::Seconds(time);
  action();
}

Engine::Routine BaseComponent::InvokeImplUnscaledTime(Callback action, float delay) {
  if (delay > 0) co_await Engine::RealSeconds(delay);
  action();
}
