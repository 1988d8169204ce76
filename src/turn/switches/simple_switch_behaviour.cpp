/*
 * Holds the state of one switch and passes each change on to the room's art, the minimap and the
 * camera. `Assemble` sets the count and the position first, because `ActivateSwitch` uses both.
 */
#include "turn/switches/simple_switch_behaviour.h"

#include "map/camera/camera_controller.h"
#include "map/level/map_properties.h"
#include "map/minimap/minimap_manager.h"
#include "turn/doors/map_manager.h"

namespace Drov::inline Element {

std::optional<int> SimpleSwitchBehaviour::Order() const {
  return AsNumber(PropertiesOf(*ObjectData()).order);
}

void SimpleSwitchBehaviour::ActivateSwitch(bool state, bool playSound) {
  // A repeated state ends here, without sound, shake or count.
  if (isActivated_ == state) return;
  isActivated_ = state;
  if (state) {
    Activate();
  } else {
    Deactivate();
  }
  if (const MapManager* art = MapManager::OfCurrentRoom()) {
    // Counted before the art is told, so whatever reacts to the new look reads the new number. A
    // restore with a saved count of 1 gives 2.
    if (state) ++activatedCount_;
    art->ChangeSwitchState(CurrentPosition(), playSound, state);
  }
  MinimapManager::ChangeElementState(CurrentPosition(),
                                     state ? ElementState::SwitchOn : ElementState::SwitchOff);
  CameraController& camera = *CameraController::Instance();
  camera.ShakeCamera(state ? camera.SwitchOnShake : camera.SwitchOffShake);
}

void SimpleSwitchBehaviour::Assemble(Engine::Vec2 pos, bool isActive, int activatedCount) {
  activatedCount_ = activatedCount;
  SetCurrentPosition(GridPosition(pos));
  ActivateSwitch(isActive, false);
}

void SimpleSwitchBehaviour::Completed() const {
  if (const MapManager* art = MapManager::OfCurrentRoom()) art->SwitchCompleted(CurrentPosition());
}

}  // namespace Drov::inline Element
