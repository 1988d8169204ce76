/*
 * Switches scene objects on or off to suit the current map or the saved progress. One component
 * acts when it is enabled; the other picks between two objects as it wakes and again at
 * OnPlayerSpawn, reading one mission's completion from the current save both times.
 */
#include "map/world/scene_switches.h"

#include "core/save/game_save.h"
#include "core/scenes/shortcuts.h"
#include "map/level/map_controller.h"

namespace Drov::inline Map {

void DisableIfShrine::OnEnable() {
  if (Level().CurrentMapIsShrine()) Self()->SetActive(false);
}

void FinalLevelCheckObjectActivator::Describe(
    Engine::Fields<FinalLevelCheckObjectActivator>& fields) {
  using Self = FinalLevelCheckObjectActivator;
  fields.Add("finalLevel", &Self::finalLevel_)
      .Add("initialObject", &Self::initialObject_)
      .Add("postConditionObject", &Self::postConditionObject_);
}

void FinalLevelCheckObjectActivator::Awake() {
  Choose();
  // The first scene of a run wakes before the saved game has been read.
  MapController::OnPlayerSpawn.Subscribe(this, &FinalLevelCheckObjectActivator::Choose);
}

void FinalLevelCheckObjectActivator::Choose() {
  // A mission without a record counts as not completed, so the initial object is shown.
  const MissionStats* stats = GameSave::CurrentGame().GetMission(finalLevel_);
  const bool completed = stats && stats->completed;
  initialObject_->SetActive(!completed);
  postConditionObject_->SetActive(completed);
}

}  // namespace Drov::inline Map
