#include "turn/triggers/trigger_action.h"

#include "engine/time/scheduler.h"
#include "presentation/screens/director/director.h"

namespace Drov {
namespace {

constexpr char kDelayTag[] = "TriggerActionDelay";

}  // namespace

void TriggerAction::Awake() {
  for (Engine::Object* child : Self()->Children()) child->SetActive(false);
}

void DelayedTriggerAction::Describe(Engine::Fields<DelayedTriggerAction>& fields) {
  fields.Add("delay", &DelayedTriggerAction::delay_);
}

void DelayedTriggerAction::CancelAll() { CancelInvoke(kDelayTag); }

void DelayedTriggerAction::AfterDelay(Callback effect, float extra) {
  Engine::Scheduler::Run(this, Delay(std::move(effect), delay_ + extra), kDelayTag);
}

Engine::Routine DelayedTriggerAction::Delay(Callback effect, float seconds) {
  co_await Engine::Seconds(seconds);
  // The clock stops a frame after the pause menu opens, so an event may reach its next step
  // under it; it waits for the player to close it.
  while (Director::PlayerHoldsOverlay()) co_await Engine::NextFrame();
  effect();
}

}  // namespace Drov
