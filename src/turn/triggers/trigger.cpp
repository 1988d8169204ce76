/*
 * Links a trigger to the sequencer on the same object: Fire hands over the start, and the
 * sequencer reports the end through AfterFinish.
 */
#include "turn/triggers/trigger.h"

#include "turn/triggers/interaction_trigger_manager.h"

namespace Drov {

void Trigger::Describe(Engine::Fields<Trigger>& fields) { fields.Add("active", &Trigger::active_); }

void Trigger::CheckData() {
  if (!Self()->Get<InteractionTriggerManager>()) {
    throw Engine::DataError("a trigger needs an InteractionTriggerManager beside it");
  }
}

InteractionTriggerManager& Trigger::Sequencer() const {
  return *Self()->Get<InteractionTriggerManager>();
}

void Trigger::AfterFinish(bool oneShot) {
  // Called before the trigger is retired, so the callback still sees it active.
  if (AfterTriggerFinish) AfterTriggerFinish();
  if (oneShot) active_ = false;
}

bool Trigger::CanFire() const { return active_ && Sequencer().CanTrigger(); }

void Trigger::Fire() {
  Sequencer().DoAction(this);
  // The sequence may already be over here, if its actions all finished within the call.
  if (OnAction) OnAction();
}

}  // namespace Drov
