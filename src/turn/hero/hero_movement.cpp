// The hero's two steps in a turn: planning the slide, and making it.

#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "core/time/tween_map.h"
#include "map/level/map_controller.h"
#include "map/missions/missions_manager.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/input/input_manager.h"
#include "turn/cycle/turn_manager.h"
#include "turn/doors/door_behaviour.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/collision_utils.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Player {

using Engine::Tween;

Engine::Routine PlayerController::ResolveMovementCalculation(GridPosition playerDirection) {
  if (!PlanMove(playerDirection)) {
    TurnManager::Instance()->SetValidAction(false);
    if (!GameGlobalVariables::onVictory) Level().WrongWay();  // The final door is no wrong way.
  }
  co_return;
}

/// Returns whether the move does anything at all.
bool PlayerController::PlanMove(GridPosition direction) {
  willBumpOnEnemy_ = false;
  const int distance = CollisionUtils::VerifyStraightCollision(direction);
  const bool hitsMine = std::exchange(willLandOnMine_, false);
  TurnTowardsDirection(direction);
  if (distance < 0) return false;

  if (distance > 0) {
    SetNextPosition(CurrentPosition() +
                    GridPosition(direction.x * distance, direction.y * distance));
    if (DoorBehaviour* door = std::exchange(lastDoor_, nullptr)) door->PlayCloseAnimation();
    // The door's prompt leaves with him, also when he ends on a bump and looks at nothing.
    Hud().HideDoorTips();
    ShowSlide();
  }
  const bool occupied = Grid().InteractingBlock() || Level().EnteringRoom();
  if (Grid().HasSword() && !occupied && !hitsMine) VerifyAdjacentCollision();
  Level().UpdatePositionTriggers();

  // An enemy with its back to a switch or a door is cut although the hero gets nowhere.
  return distance > 0 || waitOmni_ || !enemiesToTakeSlash_.empty() || occupied ||
         willBumpOnEnemy_ || Grid().WillInteractWithTrigger();
}

/// The enemies take a frame each to plan their answer. The picture does not wait for them, but for
/// the rules the hero stays in the first cell until the turn comes to `Move`.
void PlayerController::ShowSlide() {
  isMoving_ = true;
  heldCell_ = CurrentPosition();
  PlayAnimation(AnimatorMap::Bool::MOVE);
  PlayRandomSound(willSlashEnemy_ ? moveAtkAudio_ : moveFreeAudio_);
  slide_ = MoveTransform(NextPosition(), moveTime_)
               .SetEase(std::exchange(currentEase_, easeKimMove_))
               .SetId(TweenMap::PLAYER_MOVE);
}

Engine::Routine PlayerController::Move() {
  ResolveSlashToEnemies();
  if (std::exchange(heldCell_, std::nullopt)) StartWalk();
  if (slide_.IsRunning()) {
    slide_.OnComplete(this, [this] { OnCompleteMovePosition(); });
  } else {
    OnCompleteMovePosition();
  }
  willSlashEnemy_ = false;

  // The turn runs this routine, and outlives a hero that is replaced.
  const Engine::Handle<PlayerController> self = this;
  while (self && (isMoving_ || !enemiesToTakeOmni_.empty())) co_await Engine::NextFrame();
  if (self && !OnWorldMap()) CheckRegenBonusSkill();
}

void PlayerController::StartWalk() {
  Grid().MoveObject(ObjectData(), NextPosition());
  canEnterAutoDoor_ = true;
  InputManager::Instance()->ResetCompleteTouch();
  OnPlayerStartMove.Raise();
  ++MissionsManager::Instance().Moved;
}

void PlayerController::StopMoving() {
  StopAnimation(AnimatorMap::Bool::MOVE);
  isMoving_ = false;
  heldCell_.reset();
}

void PlayerController::OnCompleteMovePosition() {
  SetCurrentPosition(NextPosition());
  StopMoving();
  if (willBumpOnEnemy_) {
    PlayAnimation(AnimatorMap::Bool::HIT);
    PlayRandomSound(takeDmgAudio_);
  } else {
    if (isAlive_) {
      ResolveOmniToEnemies();
      VerifyInteractions();
      VerifyCollectibles();
    }
    canEnterAutoDoor_ = true;
  }
  layerOffset_ = kDefaultLayerOffset;
  OnPlayerCompleteMove.Raise();
}

void PlayerController::Reposition(GridPosition position) {
  EnableTrail(false);
  Tween::KillTarget(Self(), Tween::Ending::Complete);
  if (heldCell_) StopMoving();
  lastDoorOpen_ = nullptr;
  canEnterAutoDoor_ = false;
  ObjectData()->position = position;
  SetNextPosition(position);
  SetCurrentPosition(position);
  InputManager::Instance()->ResetCompleteTouch();
  RearrangeOrder();
  EnableTrail(true);
  OnPlayerReposition.Raise();
}

}  // namespace Drov::inline Player
