/*
 * Checks a list of door triggers each time the hero completes a move, and applies and removes
 * those whose door is in the awaited state. It listens only while enabled.
 */
#include "turn/doors/on_door_change_object_handler.h"

#include "turn/hero/player_controller.h"

namespace Drov::inline Element {

void OnDoorChangeObjectHandler::DoorChangeAction::Describe(
    Engine::Fields<DoorChangeAction>& fields) {
  fields.Add("DoorScript", &DoorChangeAction::DoorScript)
      .Add("StateTrigger", &DoorChangeAction::StateTrigger)
      .Add("SetActive", &DoorChangeAction::SetActive)
      .Add("Objects", &DoorChangeAction::Objects);
}

void OnDoorChangeObjectHandler::Describe(Engine::Fields<OnDoorChangeObjectHandler>& fields) {
  fields.Add("triggers", &OnDoorChangeObjectHandler::triggers_);
}

void OnDoorChangeObjectHandler::OnEnable() {
  PlayerController::OnPlayerCompleteMove.Subscribe(this,
                                                   &OnDoorChangeObjectHandler::CheckDoorChange);
}

void OnDoorChangeObjectHandler::OnDisable() {
  PlayerController::OnPlayerCompleteMove.Unsubscribe(this);
}

void OnDoorChangeObjectHandler::CheckDoorChange() {
  // Runs backwards because of the erase: removing index 1 of 3 moves index 2 down, which was
  // already checked, and the loop goes on with 0. The signed index lets an empty list start at -1
  // and end at once.
  for (auto i = std::ssize(triggers_) - 1; i >= 0; --i) {
    const DoorChangeAction& action = triggers_[i];
    if (!action.DoorScript || action.DoorScript->CurrentState() != action.StateTrigger) continue;
    for (Engine::Object* object : action.Objects) {
      if (object) object->SetActive(action.SetActive);
    }
    triggers_.erase(triggers_.begin() + i);
  }
}

}  // namespace Drov::inline Element
