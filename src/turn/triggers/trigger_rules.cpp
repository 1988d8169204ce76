/*
 * Keeps track of the scripted events of a level: it gathers the sequencers found in the scene,
 * starts the one meant for the level's beginning, and drops whatever is still going on when the
 * triggers are reset. `SetupStartTrigger` fills the list that `UpdateInteractionTriggers` walks
 * and picks the sequencer that `StartTriggerResolved` and `CheckStartTrigger` ask about, so it has
 * to run before them. The open popup is remembered here too, until it is closed or a reset forgets
 * it.
 */
#include "engine/scene/world.h"
#include "map/camera/camera_controller.h"
#include "map/level/map_controller.h"
#include "turn/grid/interactions_manager.h"
#include "turn/triggers/actions/popup_trigger_action.h"
#include "turn/triggers/interaction_trigger_manager.h"
#include "turn/triggers/kinds/start_triggers.h"

namespace Drov {

void InteractionsManager::SetupStartTrigger() {
  interactionManagers_.clear();
  for (auto* sequencer : Engine::World::FindAll<InteractionTriggerManager>()) {
    interactionManagers_.emplace_back(sequencer);
  }
  for (InteractionTriggerManager* sequencer : interactionManagers_) {
    sequencer->PreStart();
    // If several sequencers qualify, the last in the list wins, since each match replaces the one
    // before.
    if (sequencer->TriggerType() == InteractionTriggerManager::EditorTrigger::Start &&
        sequencer->StartTrigger() && sequencer->IsTriggerActive()) {
      onStartManager_ = sequencer;
    }
  }
}

void InteractionsManager::ResetStartTrigger() {
  onStartManager_ = nullptr;
  startTriggerFinished_ = false;
}

// Also true when there is no start event at all. False therefore implies a sequencer, which lets
// `CheckStartTrigger` use it without a test of its own.
bool InteractionsManager::StartTriggerResolved() const {
  return !onStartManager_ || startTriggerFinished_ || !onStartManager_->IsTriggerActive();
}

void InteractionsManager::CheckStartTrigger() {
  if (!StartTriggerResolved()) onStartManager_->StartTrigger()->StartAction();
}

void InteractionsManager::UpdateInteractionTriggers() {
  if (onBossFight_) return;
  for (InteractionTriggerManager* sequencer : interactionManagers_) {
    if (sequencer && sequencer->Self()->ActiveInHierarchy()) {
      sequencer->CheckVisualIndicatorConditions();
    }
  }
}

// A spent trigger wakes again only if it has `ResetOnRestart`; the others keep the state they had.
void InteractionsManager::HandleResetTriggers() {
  for (TriggerState& state : triggers_) state.IsActive |= state.ResetOnRestart;

  // Nothing of an event that was cut short may reach into the next try.
  for (auto* sequencer :
       Engine::World::FindAll<InteractionTriggerManager>(Engine::Include::Inactive)) {
    if (sequencer->IsRunning()) CameraController::Instance()->CancelMovement();
    sequencer->Abandon();
  }
  DelayedTriggerAction::CancelAll();
  currentPopup_ = nullptr;
  waitingDialogInput_ = false;
}

// Gives -1 for a state that is not in the list.
int InteractionsManager::getTriggerIndex(const TriggerState& state) const {
  const auto found = std::ranges::find(triggers_, state);
  return found == triggers_.end() ? -1 : static_cast<int>(found - triggers_.begin());
}

bool InteractionsManager::HasTrigger(GridPosition cell) const {
  return hasTrigger(
      {.RoomNumber = MapController::Instance()->CurrentRoom(), .XPos = cell.x, .YPos = cell.y});
}

PopupTriggerAction* InteractionsManager::CurrentPopup() const { return currentPopup_; }

void InteractionsManager::SetCurrentPopup(PopupTriggerAction* popup) { currentPopup_ = popup; }

void InteractionsManager::CloseCurrentPopup() {
  // Forgotten first: the sequence may go on with another popup.
  if (PopupTriggerAction* popup = std::exchange(currentPopup_, nullptr)) popup->ClosePopup();
}

void InteractionsManager::SetStageClearTrigger(InteractionTriggerManager* sequencer) {
  stageClearTrigger_ = sequencer;
}

}  // namespace Drov
