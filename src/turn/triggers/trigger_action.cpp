#include "turn/triggers/trigger_action.h"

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
  Invoke(std::move(effect), delay_ + extra, kDelayTag);
}

}  // namespace Drov
