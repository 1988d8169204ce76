/*
 * Listens for the hero's first move only while enabled, with `this` as the key for unsubscribing.
 */
#include "presentation/widgets/swipe_to_move_hint.h"

#include "turn/hero/player_controller.h"

namespace Drov {

void SwipeToMoveHint::OnEnable() {
  PlayerController::OnPlayerStartMove.Subscribe(this, [this] { Self()->SetActive(false); });
}

void SwipeToMoveHint::OnDisable() { PlayerController::OnPlayerStartMove.Unsubscribe(this); }

}  // namespace Drov
