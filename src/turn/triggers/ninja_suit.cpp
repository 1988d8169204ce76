/*
 * Makes objects and events depend on one skill in the current save. The activator looks again at
 * each enabling, while the validator decides on waking and passes the result to the sequencer
 * beside it.
 */
#include "turn/triggers/ninja_suit.h"

#include "core/save/game_save.h"
#include "turn/skills/skill_map.h"
#include "turn/triggers/interaction_trigger_manager.h"

namespace Drov {

bool OwnsNinjaSuit() {
  return std::ranges::count(GameSave::CurrentGame().Skills,
                            static_cast<int>(SkillMap::NINJA_SUIT)) > 0;
}

void NinjaSuitObjectActivator::Describe(Engine::Fields<NinjaSuitObjectActivator>& fields) {
  fields.Add("defaultObject", &NinjaSuitObjectActivator::defaultObject_)
      .Add("suitObject", &NinjaSuitObjectActivator::suitObject_);
}

void NinjaSuitObjectActivator::OnEnable() {
  if (suitObject_) suitObject_->SetActive(OwnsNinjaSuit());
  if (defaultObject_) defaultObject_->SetActive(!OwnsNinjaSuit());
}

void NinjaSuitTriggerValidator::Describe(Engine::Fields<NinjaSuitTriggerValidator>& fields) {
  fields.Add("inverseBehaviour", &NinjaSuitTriggerValidator::inverseBehaviour_);
}

void NinjaSuitTriggerValidator::Awake() {
  auto* sequencer = Self()->Get<InteractionTriggerManager>();
  // A spent event stays spent, as both sides must hold. For an owner, inverseBehaviour_ false
  // gives true != false and keeps the event; set to true, it gives true != true and turns it off.
  sequencer->SetTriggerActive(sequencer->IsTriggerActive() && OwnsNinjaSuit() != inverseBehaviour_);
}

void NinjaSuitTriggerValidator::CheckData() {
  if (!Self()->Get<InteractionTriggerManager>()) {
    throw Engine::DataError("the validator needs an InteractionTriggerManager beside it");
  }
}

}  // namespace Drov
