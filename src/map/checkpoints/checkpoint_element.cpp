/*
 * Shows a checkpoint as one of three visuals and keeps its state in step with the level's records.
 * `Awake` creates the visuals inactive, `Start` registers the checkpoint and picks its first
 * state, and later changes go through `SetCheckpointState`, which updates the visuals, its own
 * record and the listed one together.
 */
#include "map/checkpoints/checkpoint_element.h"

#include "core/scenes/shortcuts.h"
#include "core/utils/utils_functions.h"
#include "map/level/map_controller.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline Element {

void CheckpointElement::Describe(Engine::Fields<CheckpointElement>& fields) {
  fields.Add("CheckpointUncollected", &CheckpointElement::checkpointUncollected_)
      .Add("CheckpointInactive", &CheckpointElement::checkpointInactive_)
      .Add("CheckpointActive", &CheckpointElement::checkpointActive_)
      .Add("onTop", &CheckpointElement::onTop_);
}

void CheckpointElement::Awake() {
  TransformEntity::Awake();
  visuals_ = {{{CheckpointState::Uncollected, checkpointUncollected_.InstantiateInactive(Self())},
               {CheckpointState::Inactive, checkpointInactive_.InstantiateInactive(Self())},
               {CheckpointState::Active, checkpointActive_.InstantiateInactive(Self())}}};
}

void CheckpointElement::Start() {
  TransformEntity::Start();
  for (const Visual& visual : visuals_) {
    if (onTop_ || !visual.object) continue;
    UtilsFunctions::FixedChangeOrder(Self()->LocalPosition().y, visual.object, 0);
  }
  Grid().AddCheckpoint(this);

  const GridPosition cell = CurrentPosition();
  currentCheckpoint_ = std::make_shared<CheckpointStateSerializable>(
      CheckpointStateSerializable{currentState_, cell.x, cell.y, Level().CurrentRoom()});
  SerializableCheckpoints& known = Level().Checkpoints();
  // A checkpoint new to the level starts uncollected, and a known one takes its saved state.
  // `currentState_` is still `None`, so either state gets past the early return and shows a
  // visual.
  SetCheckpointState(known.Add(currentCheckpoint_)
                         ? CheckpointState::Uncollected
                         : known.GetSavedState(*currentCheckpoint_)->State);
}

bool CheckpointElement::SetCheckpointState(CheckpointState state) {
  if (state == currentState_) return false;
  for (const Visual& visual : visuals_) {
    if (visual.object) visual.object->SetActive(visual.state == state);
  }
  // Needs the record that `Start` makes, or one set from outside.
  currentState_ = currentCheckpoint_->State = state;
  if (state == CheckpointState::Active) SetIsActive(false);
  // When `Add` has refused this element's record, the list holds another one for the same
  // checkpoint, which has to change too.
  if (const auto listed = Level().Checkpoints().GetSavedState(*currentCheckpoint_)) {
    listed->State = state;
  }
  return true;
}

void CheckpointElement::ToggleState() {
  if (currentState_ == CheckpointState::Active) SetCheckpointState(CheckpointState::Inactive);
}

}  // namespace Drov::inline Element
