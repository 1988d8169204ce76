/*
 * Runs the actions beside it as one sequence. A trigger calls DoAction, which takes the input and
 * starts the first action; each TriggerFinished moves on to the next, until FinishTrigger gives
 * the game back, tells the trigger and spends a one-shot event. Whether an event is spent is kept
 * in the grid's list, while isActive_ and the progress of the sequence live here. Setup must have
 * run before a start has any effect, and PreStart leaves it out for a spent event.
 */
#include "turn/triggers/interaction_trigger_manager.h"

#include <cmath>

#include "core/entities/animator_map.h"
#include "core/save/game_save.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "engine/animation/animator.h"
#include "map/camera/letterbox_manager.h"
#include "map/level/map_controller.h"
#include "presentation/developer/debug_variables.h"
#include "presentation/input/input_locker.h"
#include "turn/cycle/turn_manager.h"
#include "turn/doors/door_icon_script.h"
#include "turn/grid/interactions_manager.h"
#include "turn/triggers/kinds/start_triggers.h"

namespace Drov {

using Engine::Object;

void InteractionTriggerManager::Describe(Engine::Fields<InteractionTriggerManager>& fields) {
  using Self = InteractionTriggerManager;
  fields.Add("trigger", &Self::trigger_)
      .Add("alwaysActive", &Self::alwaysActive_)
      .Add("lockInput", &Self::lockInput_)
      .Add("showLetterbox", &Self::showLetterbox_)
      .Add("keepLockedAfterFinish", &Self::keepLockedAfterFinish_)
      .Add("oneShot", &Self::oneShot_)
      .Add("resetTriggerOnRestart", &Self::resetTriggerOnRestart_)
      .Add("outOfCombat", &Self::outOfCombat_)
      .Add("checkMinimapTip", &Self::checkMinimapTip_)
      .Add("doorsOpened", &Self::doorsOpened_)
      .Add("visualIndicator", &Self::visualIndicator_);
}

void InteractionTriggerManager::CheckData() {
  if (Self()->Get<TriggerAction>() != this) {
    throw Engine::DataError("the InteractionTriggerManager must come before the actions");
  }
  // An event's stored entry is known by its place, so a one-shot event would mark a neighbour on
  // the same cell as spent too. Events that are always active are left out, since SetTriggerActive
  // does nothing for them.
  if (!oneShot_ || alwaysActive_ || !Self()->Parent()) return;
  for (const auto* other :
       Self()->Parent()->GetAllInChildren<InteractionTriggerManager>(Engine::Include::Inactive)) {
    // Both sides use room 0, so the room never tells the two places apart.
    if (other == this || other->alwaysActive_ || other->PlaceIn(0) != PlaceIn(0)) continue;
    throw Engine::DataError("it would spend \"" + other->Name() +
                            "\" too, which stands on the same cell; move one of them");
  }
}

void InteractionTriggerManager::PreStart() {
  isActive_ = true;
  if (!AlwaysActive()) {
    DisableVisualIndicators();
    // Must come before the check below, because IsTriggerActive answers true while there is no
    // stored entry.
    SetCurrentState();
    if (!IsTriggerActive()) return;
  }
  Setup();
}

void InteractionTriggerManager::Setup() {
  GameGlobalVariables::isPaused = false;
  totalActions_ = Self()->GetAll<TriggerAction>();
  // The sequencer is a TriggerAction itself and would otherwise become a step of its own sequence.
  std::erase(*totalActions_, this);
  if (StartTrigger() && Level().TransitionEnded()) StartTrigger()->StartAction();
}

void InteractionTriggerManager::SetCurrentState() {
  const TriggerState state = PlaceIn(Level().CurrentRoom());
  if (!Grid().hasTrigger(state)) Grid().AddTrigger(state);
  currentState_ = Grid().getTriggerIndex(state);
}

TriggerState InteractionTriggerManager::PlaceIn(int room) const {
  const Engine::Vec2 position = Self()->Position();
  return {true, room, static_cast<int>(std::floor(position.x)),
          static_cast<int>(std::floor(position.y)), resetTriggerOnRestart_};
}

TriggerState* InteractionTriggerManager::StoredState() const {
  // Looked up by index at each call, as a kept pointer could dangle once the list grows.
  return currentState_ ? &Grid().getTriggers()[*currentState_] : nullptr;
}

bool InteractionTriggerManager::CanTrigger() const {
  // Comes before the AlwaysActive test, so an opened minimap holds back even an event that is
  // always active.
  if (checkMinimapTip_ && GameSave::CurrentGame().MinimapOpened) return false;
  if (AlwaysActive()) return true;
  if (!isActive_ || (outOfCombat_ && !Grid().OutOfCombat()) || !DoorsAreOpen()) return false;
  return IsTriggerActive() && !GameManager::Instance()->InteractingWithTrigger();
}

bool InteractionTriggerManager::DoorsAreOpen() const {
  // An empty list gives true, so an event without doors is not held back here.
  return std::ranges::all_of(doorsOpened_, [](const DoorIconScript* door) {
    return door->WillOpen() || door->CurrentState() == DOOR_STATE::OPEN;
  });
}

bool InteractionTriggerManager::IsTriggerActive() const {
  const TriggerState* state = StoredState();
  return !state || state->IsActive;
}

void InteractionTriggerManager::SetTriggerActive(bool active) {
  if (AlwaysActive()) return;
  // A caller may come before PreStart, as NinjaSuitTriggerValidator can on waking. PreStart then
  // sets isActive_ back to true, so it is the stored flag that keeps the event off.
  if (!currentState_) SetCurrentState();
  StoredState()->IsActive = isActive_ = active;
  if (!active) DisableVisualIndicators();
}

bool InteractionTriggerManager::AlwaysActive() const {
  return alwaysActive_ || DebugVariables::DebugFlags[DebugVariables::Flags::TRIGGERS_ACTIVE];
}

OnStartTrigger* InteractionTriggerManager::StartTrigger() const {
  return Self()->Get<OnStartTrigger>();
}

void InteractionTriggerManager::Begin(Trigger* trigger) {
  if (!totalActions_ || running_) return;
  // Set before the first action runs, because an action may finish within its own DoAction, and
  // TriggerFinished ignores reports while this is false.
  running_ = true;
  actionTrigger_ = trigger;
  if (TurnManager* turns = TurnManager::Instance()) turns->EndTurn();
  if (lockInput_) InputLocker::LockInputWithPriority(this, true);
  if (showLetterbox_) LetterboxManager::Instance()->ShowLetterbox();
  OnInteractionTriggerStart.Raise();
  GameManager::Instance()->SetInteractingWithTrigger(true);
  currentAction_ = 0;
  RunCurrentAction();
}

// With two actions, the first report moves currentAction_ from 0 to 1 and runs the second; the
// next moves it to 2, which equals the size, and the sequence finishes. An empty list finishes at
// once.
void InteractionTriggerManager::RunCurrentAction() {
  if (currentAction_ < totalActions_->size()) {
    (*totalActions_)[currentAction_]->DoAction(this);
  } else {
    FinishTrigger();
  }
}

void InteractionTriggerManager::TriggerFinished() {
  // Drops a report that arrives after CutShort or Abandon. While the sequence runs, a report
  // counts for the current action, whoever sends it.
  if (!running_) return;
  (*totalActions_)[currentAction_++]->TriggerFinished();
  RunCurrentAction();
}

void InteractionTriggerManager::CutShort() {
  if (!running_) return;
  (*totalActions_)[currentAction_]->TriggerFinished();
  currentAction_ = totalActions_->size();
  FinishTrigger();
}

void InteractionTriggerManager::FinishTrigger() {
  running_ = false;
  // The letterbox stays up in this case too, as only the other branch hides it.
  if (keepLockedAfterFinish_) {
    InputLocker::RemoveEvent(this);
  } else {
    InputLocker::UnlockInput(this);
    if (showLetterbox_) LetterboxManager::Instance()->HideLetterbox(this);
  }
  GameManager::Instance()->SetInteractingWithTrigger(false);
  OnInteractionTriggerEnd.Raise();
  if (actionTrigger_) actionTrigger_->AfterFinish(oneShot_);
  if (oneShot_) SetTriggerActive(false);
  // Raised last because ButtonInteractTrigger answers it by asking CanTrigger, which needs the
  // interacting flag down and a one-shot event already spent.
  OnInteractionTriggerPostFinish.Raise();
}

// Raises no end event and does not call the trigger's AfterFinish. OnDestroy calls it whether or
// not a sequence runs, so it does nothing when none does.
void InteractionTriggerManager::Abandon() {
  if (!std::exchange(running_, false)) return;
  InputLocker::RemoveEvent(this);
  if (GameManager* root = GameManager::Instance()) root->SetInteractingWithTrigger(false);
}

void InteractionTriggerManager::DisableVisualIndicators() { ShowVisualIndicators(false); }

void InteractionTriggerManager::CheckVisualIndicatorConditions() {
  if (!visualIndicator_.empty()) ShowVisualIndicators(CanTrigger());
}

void InteractionTriggerManager::ShowVisualIndicators(bool shown) {
  for (Object* indicator : visualIndicator_) {
    if (indicator) indicator->SetActive(shown);
  }
}

void InteractionTriggerManager::ResetVisualIndicator() {
  for (const Object* indicator : visualIndicator_) {
    auto* animator = indicator ? indicator->Get<Engine::Animator>() : nullptr;
    if (animator) animator->SetBool(Engine::LowerCaseName(AnimatorMap::Bool::ACTIVE), false);
  }
}

}  // namespace Drov
