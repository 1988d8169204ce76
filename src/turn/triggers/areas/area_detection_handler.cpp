/*
 * Follows whether the hero's next cell lies in this object's box, and calls the enter or exit
 * listeners when the answer changes. Start turns the box into two corner cells, and the hero's
 * moves and the end of loading then trigger the check against areaState_. A listener registered
 * after a check is not told the present state; it hears only of the next change.
 */
#include "turn/triggers/areas/area_detection_handler.h"

#include "core/scenes/shortcuts.h"
#include "engine/scene/box_collider.h"
#include "map/level/map_controller.h"
#include "turn/hero/player_controller.h"

namespace Drov {
namespace {

// Subscribing and unsubscribing both walk this list, so a new occasion needs adding only here. The
// array holds one pointer type, so its events must share a signature.
constexpr std::array kOccasions = {&PlayerController::OnPlayerStartMove,
                                   &PlayerController::OnPlayerReposition,
                                   &MapController::OnLoadFinish};

}  // namespace

void AreaDetectionHandler::RequireOn(const Engine::Object& object) {
  if (!object.Get<AreaDetectionHandler>()) {
    throw Engine::DataError("the object needs an AreaDetectionHandler");
  }
}

void AreaDetectionHandler::OnEnable() {
  for (auto* event : kOccasions) event->Subscribe(this, &AreaDetectionHandler::CheckAreaCollision);
}

// Measured once: a box that moves or changes size later keeps its old cells. Until measured_ is
// set, events that arrive between OnEnable and Start are ignored.
void AreaDetectionHandler::Start() {
  const Engine::Rect bounds = Self()->Get<Engine::BoxCollider>()->Bounds();
  lowerBounds_ = GridPosition(bounds.min);
  upperBounds_ = GridPosition(bounds.max);
  measured_ = true;
}

void AreaDetectionHandler::OnDisable() {
  for (auto* event : kOccasions) event->Unsubscribe(this);
}

void AreaDetectionHandler::CheckData() {
  if (!Self()->Get<Engine::BoxCollider>()) throw Engine::DataError("an area needs a BoxCollider");
}

void AreaDetectionHandler::RegisterEnterArea(Engine::Owner owner, Callback callback) {
  enterAreaCallbacks_.push_back({owner, std::move(callback)});
}

void AreaDetectionHandler::RegisterExitArea(Engine::Owner owner, Callback callback) {
  exitAreaCallbacks_.push_back({owner, std::move(callback)});
}

bool AreaDetectionHandler::IsPlayerInsideArea() const {
  if (!measured_ || !Hero()) return false;
  // The cell the hero is heading for, not the one being left. Both corner cells count as inside.
  const GridPosition cell = Hero()->NextPosition();
  return cell >= lowerBounds_ && cell <= upperBounds_;
}

void AreaDetectionHandler::CheckAreaCollision() {
  // Returns without touching areaState_, so a change during the room's entry is reported by the
  // first check after it.
  if (!measured_ || Level().EnteringRoom()) return;
  const bool inside = IsPlayerInsideArea();
  const AreaState state = inside ? AreaState::PLAYER_INSIDE : AreaState::PLAYER_OUTSIDE;
  if (std::exchange(areaState_, state) == state) return;
  // A copy, as a listener may register another.
  for (const Listener& listener : std::vector(inside ? enterAreaCallbacks_ : exitAreaCallbacks_)) {
    // Tested just before each call, since an earlier callback may have destroyed the owner of a
    // later one.
    if (!listener.owner.Expired()) listener.callback();
  }
}

}  // namespace Drov
