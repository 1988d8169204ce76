/*
 * Handles a move in two steps: the decision is made from the calculated move and kept in
 * willTrigger_, and the firing waits until the hero has moved.
 */
#include "turn/triggers/kinds/position_triggers.h"

#include "core/scenes/shortcuts.h"
#include "map/level/map_controller.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov {

void AbstractPositionTrigger::Awake() { Level().RegisterPositionTrigger(this); }

void AbstractPositionTrigger::SetPlayerLastPosition() {
  willTrigger_ = !Level().EnteringRoom() && CanFire() &&
                 FiresOnMove(Hero()->CurrentPosition(), Hero()->NextPosition());
  if (willTrigger_) Grid().SetWillInteractWithTrigger(true);
}

void AbstractPositionTrigger::CheckNewPlayerPosition() {
  // Clears the decision before firing, so one decision fires once.
  if (std::exchange(willTrigger_, false)) Fire();
}

}  // namespace Drov
