/*
 * Changes the room or the hero as steps of a sequence: doors, blocked cells, ambient sound, the
 * input lock and the skills. Each action finishes its parent within DoAction, so the sequence does
 * not wait for it. Doors and cells are changed at once from lists set in data, through Grid and
 * Level, while the sound change alone is put behind a delay.
 */
#include "turn/triggers/actions/room_actions.h"

#include "core/scenes/shortcuts.h"
#include "map/level/map_controller.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/input/input_locker.h"
#include "presentation/sound/sound_manager.h"
#include "turn/grid/interactions_manager.h"
#include "turn/skills/skills_manager.h"

namespace Drov {

void DoorModifier::Describe(Engine::Fields<DoorModifier>& fields) {
  fields.Add("Door", &DoorModifier::Door).Add("ToggleOpen", &DoorModifier::ToggleOpen);
}

void DoorModifierTriggerAction::Describe(Engine::Fields<DoorModifierTriggerAction>& fields) {
  fields.Add("doors", &DoorModifierTriggerAction::doors_);
}

void DoorModifierTriggerAction::SetDoorState(DoorBehaviour& door, bool open) {
  if (open) {
    door.OpenDoor(true);
  } else {
    door.CloseDoor();
  }
}

void DoorModifierTriggerAction::DoAction(TriggerAction* parent) {
  for (const ObjectRecord& record : Grid().getDoors()) {
    auto* door = ComponentOf<DoorBehaviour>(*record);
    // Records whose object has no DoorBehaviour are passed over.
    if (!door) continue;
    // The search does not stop at a match. If two modifiers point to icons on the same cell, both
    // are applied in the order of the data, and the last decides how the door ends up. A modifier
    // that matches no door has no effect.
    for (const DoorModifier& modifier : doors_) {
      // By the icon's cell: in a room's opening event the door has not looked its icon up yet.
      if (modifier.Door &&
          GridPosition(modifier.Door->Self()->Position()) == door->GetIconPosition()) {
        SetDoorState(*door, modifier.ToggleOpen);
      }
    }
  }
  parent->TriggerFinished();
}

void PathPositionModifier::Describe(Engine::Fields<PathPositionModifier>& fields) {
  fields.Add("Position", &PathPositionModifier::Position)
      .Add("MultiplePosition", &PathPositionModifier::MultiplePosition)
      .Add("FullLine", &PathPositionModifier::FullLine)
      .Add("FullColumn", &PathPositionModifier::FullColumn)
      .Add("YPosition", &PathPositionModifier::YPosition)
      .Add("XPosition", &PathPositionModifier::XPosition)
      .Add("ToggleBlock", &PathPositionModifier::ToggleBlock);
}

void PathModifierTriggerAction::Describe(Engine::Fields<PathModifierTriggerAction>& fields) {
  fields.Add("modifiers", &PathModifierTriggerAction::modifiers_);
}

void PathModifierTriggerAction::CheckData() {
  for (const PathPositionModifier& modifier : modifiers_) {
    // Both ways of naming a cell are checked, whichever the modifier uses. A full column with a
    // good XPosition is still refused if its YPosition lies outside the room, though the row is
    // never read.
    if (!MapController::IsInsideRoom(GridPosition(modifier.Position)) ||
        !MapController::IsInsideRoom({modifier.XPosition, modifier.YPosition})) {
      throw Engine::DataError("a path modifier lies outside the room");
    }
  }
}

void PathModifierTriggerAction::DoAction(TriggerAction* parent) {
  // Modifiers are applied in the order of the data, so a later one overrides an earlier one on the
  // same cell. Blocking row 2 and then freeing cell (4, 2) leaves a gap at column 4; the other way
  // round, the whole row ends up blocked.
  for (const PathPositionModifier& modifier : modifiers_) {
    if (!modifier.MultiplePosition) {
      // The cast drops the fraction: 2.9 becomes 2.
      SetBlockOnPosition(modifier.ToggleBlock, static_cast<int>(modifier.Position.x),
                         static_cast<int>(modifier.Position.y));
    } else if (modifier.FullColumn) {
      // A column wins if both FullColumn and FullLine are set. With MultiplePosition and neither
      // of them, the modifier changes nothing.
      ModifyFullColumn(modifier.ToggleBlock, modifier.XPosition);
    } else if (modifier.FullLine) {
      ModifyFullLine(modifier.ToggleBlock, modifier.YPosition);
    }
  }
  parent->TriggerFinished();
}

void PathModifierTriggerAction::ModifyFullColumn(bool toggleBlock, int xPosition) {
  // The edge cells are included: with 5 rows, y runs from 0 to 4.
  for (int y = 0; y < MapController::rows; ++y) SetBlockOnPosition(toggleBlock, xPosition, y);
}

void PathModifierTriggerAction::ModifyFullLine(bool toggleBlock, int yPosition) {
  for (int x = 0; x < MapController::columns; ++x) SetBlockOnPosition(toggleBlock, x, yPosition);
}

void PathModifierTriggerAction::SetBlockOnPosition(bool toggleBlock, int x, int y) {
  if (toggleBlock) {
    Level().AddBlockTile(x, y);
  } else {
    Level().RemoveBlockTile(x, y);
  }
}

void SoundAmbienceTriggerAction::Describe(Engine::Fields<SoundAmbienceTriggerAction>& fields) {
  fields.Inherit<DelayedTriggerAction>()
      .Add("volume", &SoundAmbienceTriggerAction::volume_)
      .Add("fadeDuration", &SoundAmbienceTriggerAction::fadeDuration_);
}

void SoundAmbienceTriggerAction::DoAction(TriggerAction* parent) {
  // Told first, so the next step starts before the delay and the fade have passed. Where a later
  // step depends on the new volume, the sequence itself has to wait.
  parent->TriggerFinished();
  AfterDelay(
      [this] { SoundManager::Instance()->ChangeEnvironmetalVolume(volume_, fadeDuration_); });
}

void InputLockerTriggerAction::Describe(Engine::Fields<InputLockerTriggerAction>& fields) {
  fields.Add("toggleLock", &InputLockerTriggerAction::toggleLock_);
}

void InputLockerTriggerAction::DoAction(TriggerAction* parent) {
  // toggleLock_ is false by default, so an action without data unlocks. Locking and unlocking in
  // one sequence takes two of these actions.
  if (toggleLock_) {
    InputLocker::LockInput();
  } else {
    InputLocker::UnlockInput(this);
  }
  parent->TriggerFinished();
}

void DisableSkillsTriggerAction::DoAction(TriggerAction* parent) {
  // Cleared before the HUD is set up again, so that its buttons match the skills that are left.
  // Without a HUD, only the clearing takes place.
  SkillsManager::Instance()->ClearSkills();
  // The skill buttons go with the skills: a button left behind would cast nothing.
  if (HUDController* hud = HUDController::Instance()) hud->SetupSkills();
  parent->TriggerFinished();
}

}  // namespace Drov
