/*
 * Watches the interaction triggers listed in its data and raises OnReadAllPetTombstones when none
 * of them is active. The check runs after a trigger's finish event while the component is enabled,
 * and AchievementController turns the raised event into an unlock.
 */
#include "presentation/achievements/pet_tombstones_achievement_controller.h"

#include <algorithm>

#include "turn/triggers/interaction_trigger_manager.h"

namespace Drov {

void PetTombstonesAchievementController::Describe(
    Engine::Fields<PetTombstonesAchievementController>& fields) {
  fields.Add("triggers", &PetTombstonesAchievementController::triggers_);
}

void PetTombstonesAchievementController::OnEnable() {
  InteractionTriggerManager::OnInteractionTriggerPostFinish.Subscribe(
      this, &PetTombstonesAchievementController::CheckTombstones);
}

void PetTombstonesAchievementController::OnDisable() {
  InteractionTriggerManager::OnInteractionTriggerPostFinish.Unsubscribe(this);
}

void PetTombstonesAchievementController::CheckTombstones() {
  const auto unread = [](const InteractionTriggerManager* stone) {
    // A null handle counts as read, so a stone that is gone does not hold back the event.
    return stone && stone->IsTriggerActive();
  };
  if (std::ranges::none_of(triggers_, unread)) OnReadAllPetTombstones.Raise();
}

}  // namespace Drov
