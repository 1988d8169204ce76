/*
 * Handles a group of floor triggers as one. Arming and disarming reach the triggers that still
 * exist and the current sequencer, through which the visual indicators are also controlled.
 * Without a sequencer the indicator calls do nothing.
 */
#include "enemies/bosses/frame/damage_triggers.h"

#include "turn/triggers/interaction_trigger_manager.h"
#include "turn/triggers/kinds/position_triggers.h"

namespace Drov::inline Enemy {

void DamageTriggers::Add(AbstractPositionTrigger* trigger, Engine::Owner owner,
                         std::function<void()> afterFinish) {
  // Replaces the trigger's former callback. The owner is tested when the sequence finishes, not
  // when the trigger is added, because it may be gone by then.
  trigger->AfterTriggerFinish = [owner, afterFinish = std::move(afterFinish)] {
    if (owner) afterFinish();
  };
  trigger->SetActive(false);
  triggers_.emplace_back(trigger);
}

bool DamageTriggers::Contains(const InteractionTriggerManager* sequencer) const {
  return std::ranges::any_of(triggers_, [sequencer](const AbstractPositionTrigger* trigger) {
    return trigger && &trigger->Sequencer() == sequencer;
  });
}

void DamageTriggers::SetManager(InteractionTriggerManager* sequencer) { manager_ = sequencer; }

void DamageTriggers::Enable() const {
  SetActive(true);
  if (manager_) manager_->CheckVisualIndicatorConditions();
}

void DamageTriggers::Disable() const {
  // The reverse of the order in Enable: the indicators go out before the sequencer is made
  // inactive.
  HideIndicators();
  SetActive(false);
}

void DamageTriggers::HideIndicators() const {
  if (manager_) manager_->DisableVisualIndicators();
}

void DamageTriggers::ResetIndicators() const {
  if (manager_) manager_->ResetVisualIndicator();
}

void DamageTriggers::SetActive(bool active) const {
  for (AbstractPositionTrigger* trigger : triggers_) {
    if (trigger) trigger->SetActive(active);
  }
  if (manager_) manager_->SetIsActive(active);
}

}  // namespace Drov::inline Enemy
