/*
 * Joins several areas into one, so that a subclass hears of entering the first and leaving the
 * last, but not of crossings between them. Awake registers with each area under its instance id,
 * and currentAreaHandlersId_ keeps the ids of those the hero is in.
 */
#include "turn/triggers/areas/on_area_handler.h"

#include <algorithm>

#include "turn/triggers/areas/area_detection_handler.h"

namespace Drov {

void OnAreaHandler::Describe(Engine::Fields<OnAreaHandler>& fields) {
  fields.Add("inverseBehaviour", &OnAreaHandler::inverseBehaviour_);
}

void OnAreaHandler::Awake() {
  for (AreaDetectionHandler* area : Self()->GetAllInChildren<AreaDetectionHandler>()) {
    areaHandlers_.emplace_back(area);
    area->RegisterEnterArea(this, [this, id = area->InstanceId()] { EnterCollider(id); });
    area->RegisterExitArea(this, [this, id = area->InstanceId()] { ExitCollider(id); });
  }
}

void OnAreaHandler::EnterCollider(int id) {
  // Asked before the id is added, as the answer must describe the state before this entry.
  if (!InsideCollider()) Behave(true);
  // An id is kept once, because ExitCollider may already have entered an area whose own event is
  // still to come.
  if (std::ranges::count(currentAreaHandlersId_, id) == 0) currentAreaHandlersId_.push_back(id);
}

void OnAreaHandler::ExitCollider(int id) {
  // The area that the hero crosses over to may hear of the move only after this one.
  for (const AreaDetectionHandler* area : areaHandlers_) {
    if (area && area->IsActiveAndEnabled() && area->IsPlayerInsideArea()) {
      EnterCollider(area->InstanceId());
    }
  }
  // Erased after the loop. Crossing from area 1 to area 2 makes the list 1, 2 and then 2, so no
  // exit is reported, and the later enter event of area 2 changes nothing.
  std::erase(currentAreaHandlersId_, id);
  if (!InsideCollider()) Behave(false);
}

void OnAreaHandler::Behave(bool entered) {
  // With inverseBehaviour_ set the two hooks swap: entering calls OnExitBehaviour, and leaving
  // calls OnEnterBehaviour.
  if (entered != inverseBehaviour_) {
    OnEnterBehaviour();
  } else {
    OnExitBehaviour();
  }
}

void OnAreaObjectActivator::Describe(Engine::Fields<OnAreaObjectActivator>& fields) {
  fields.Inherit<OnAreaHandler>().Add("objectsToActivate",
                                      &OnAreaObjectActivator::objectsToActivate_);
}

void OnAreaObjectActivator::Show(bool shown) {
  for (Engine::Object* object : objectsToActivate_) {
    if (object) object->SetActive(shown);
  }
}

}  // namespace Drov
