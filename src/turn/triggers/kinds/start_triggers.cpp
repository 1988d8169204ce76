/*
 * Starts events from the course of the room rather than from input. An opening event goes through
 * AfterFinish even when it is skipped, since that marks it finished on the grid and tells the
 * level.
 */
#include "turn/triggers/kinds/start_triggers.h"

#include "core/save/game_save.h"
#include "core/scenes/shortcuts.h"
#include "map/level/map_controller.h"
#include "presentation/hud/hud_controller.h"
#include "turn/grid/interactions_manager.h"
#include "turn/triggers/interaction_trigger_manager.h"

namespace Drov {

void OnStartTrigger::StartAction() {
  if (CanFire()) Fire();
}

void OnStartTrigger::AfterFinish(bool /*oneShot*/) {
  // Uses the sequencer's setting and not the argument, so the true passed by a skipped event does
  // not retire a repeatable one.
  Trigger::AfterFinish(Sequencer().OneShot());
  Grid().SetStartTriggerFinished(true);
  Level().DialogEnded();
  if (Grid().OnBossFight()) Hud().ShowBossLife();
}

void OnStartNoCheckpointTrigger::StartAction() {
  if (GameSave::CurrentGame().LevelData.LastCheckpoint->State == CheckpointState::None) {
    OnStartTrigger::StartAction();
  } else {
    AfterFinish(true);
  }
}

// Sets up the sequence before OnEnable fires; without its list of actions the sequencer ignores
// the start.
void OnEnableTrigger::Awake() { Sequencer().PreStart(); }

void OnEnableTrigger::OnEnable() {
  if (CanFire()) Fire();
}

void OnRoomChangeTrigger::OnEnable() {
  MapController::OnLoadFinish.Subscribe(this, &OnRoomChangeTrigger::OnRoomChange);
  MapController::AfterFinishBackTransition.Subscribe(this, &OnRoomChangeTrigger::OnRoomChange);
}

void OnRoomChangeTrigger::OnDisable() {
  MapController::OnLoadFinish.Unsubscribe(this);
  MapController::AfterFinishBackTransition.Unsubscribe(this);
}

void OnRoomChangeTrigger::OnRoomChange() {
  if (Active()) Fire();
}

}  // namespace Drov
