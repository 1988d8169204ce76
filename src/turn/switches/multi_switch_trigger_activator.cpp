/*
 * Prepares the triggers of a group of switches when a load finishes, going by which switches are
 * off at that moment. `Setup` runs on that event alone, so a switch pressed later changes nothing
 * here until the next load.
 */
#include "turn/switches/multi_switch_trigger_activator.h"

#include <algorithm>

#include "map/level/map_controller.h"
#include "turn/switches/switch_icon_script.h"
#include "turn/triggers/interaction_trigger_manager.h"

namespace Drov {

void MultiSwitchTriggerActivator::SwitchTriggerList::Describe(
    Engine::Fields<SwitchTriggerList>& fields) {
  fields.Add("Switch", &SwitchTriggerList::Switch).Add("Triggers", &SwitchTriggerList::Triggers);
}

void MultiSwitchTriggerActivator::Describe(Engine::Fields<MultiSwitchTriggerActivator>& fields) {
  fields.Add("switchTriggerList", &MultiSwitchTriggerActivator::switchTriggerList_);
}

void MultiSwitchTriggerActivator::OnEnable() {
  MapController::OnLoadFinish.Subscribe(this, &MultiSwitchTriggerActivator::Setup);
}

void MultiSwitchTriggerActivator::OnDisable() { MapController::OnLoadFinish.Unsubscribe(this); }

void MultiSwitchTriggerActivator::Setup() {
  // An entry without a switch never counts as off, but its triggers are still disabled.
  const auto isOff = [](const SwitchTriggerList& entry) {
    return entry.Switch && !entry.Switch->GetState();
  };
  // Everything is disabled first, so the early return leaves no trigger enabled. States of on,
  // off, on then enable entry 1; with two switches off, none is enabled.
  SetSwitchTriggersActive(-1);
  if (std::ranges::count_if(switchTriggerList_, isOff) != 1) return;
  const auto last = std::ranges::find_if(switchTriggerList_, isOff);
  SetSwitchTriggersActive(static_cast<int>(last - switchTriggerList_.begin()));
}

void MultiSwitchTriggerActivator::SetSwitchTriggersActive(int switchIndex) {
  for (int i = 0; i < std::ssize(switchTriggerList_); ++i) {
    for (InteractionTriggerManager* trigger : switchTriggerList_[i].Triggers) {
      if (trigger) trigger->SetIsActive(i == switchIndex);
    }
  }
}

}  // namespace Drov
