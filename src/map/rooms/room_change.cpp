// From one room to the next: the camera slides towards the door as the screen goes black, the next
// room is built behind the black, and the camera slides on into it.

#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "core/time/tween_map.h"
#include "enemies/common/enemy_behaviour.h"
#include "engine/render/camera.h"
#include "map/camera/camera_controller.h"
#include "map/camera/letterbox_manager.h"
#include "map/level/map_controller.h"
#include "map/minimap/minimap_manager.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/hud/hud_tips.h"
#include "presentation/input/input_locker.h"
#include "presentation/screens/director/director.h"
#include "presentation/sorting/multi_part_layer_arranger.h"
#include "turn/cycle/turn_manager.h"
#include "turn/doors/door_behaviour.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Map {
namespace {

using Engine::Tween;
using Globals = GameGlobalVariables;

/// Lets the black get ahead of the camera, so that the room is swapped unseen.
constexpr float kSlideOutDelay = 0.08f;

/// The cell opposite the one from which the hero went through the last door.
GridPosition MirrorAcrossRoom(GridPosition cell) {
  const int lastColumn = MapController::columns - 1;
  const int lastRow = MapController::rows - 1;
  if (Globals::lastCol == 0 || Globals::lastCol == lastColumn) return {lastColumn - cell.x, cell.y};
  if (Globals::lastRow == 0 || Globals::lastRow == lastRow) return {cell.x, lastRow - cell.y};
  return GridPosition::zero;
}

}  // namespace

void MapController::ChangingRoom(const std::string& mapParam, int roomParam,
                                 GridPosition currentPos, GridPosition doorPos) {
  TurnManager::Instance()->Clear();
  if (enteringRoom_) return;
  Tween::KillId(TweenMap::ROOM_TRANSITION, Tween::Ending::Complete);
  enteringRoom_ = true;
  positionTriggers_.clear();  // They belong to the room that is being left.

  PlayerController& hero = *Hero();
  hero.EnableTrail(false);
  Hud().HideInteractTip();
  Hud().HideHUDWithPriority(this);
  FinishTurn();
  Grid().SaveCurrentRoom();

  roomLevel_ = RoomName(roomParam);  // The black overlay looks up the next room's music by it.
  Director::ShowOverlay(DirectorMap::BLACK_SCREEN);
  enteredDoorDirection_ = GridPosition::GetDirection(doorPos, hero.NextPosition());
  if (minimapManager_) minimapManager_->RevealConnections(enteredDoorDirection_, roomParam);
  if (hero.LastDoor()) hero.LastDoor()->PlayDoorTransition();

  SlideCamera(kSlideOutDelay).SetId(TweenMap::ROOM_TRANSITION).OnComplete(this, [=, this] {
    FinishedTransition(mapParam, roomParam, currentPos);
  });
  movableRoom_ = true;
  transitionEnded_ = false;
}

Tween MapController::SlideCamera(float delay) const {
  return Tween::MoveBy(Engine::Camera::Main()->Self(), RoomChangeSlide(), timeTransition_)
      .SetEase(easeRoomTransition_)
      .SetDelay(delay);
}

void MapController::FinishedTransition(const std::string& mapParam, int roomParam,
                                       GridPosition currentPos) {
  // The turn that the door cut short never got to give the input back and end the zoom.
  InputLocker::UnlockInput(TurnManager::Instance());
  LetterboxManager::Instance()->HideLetterbox(TurnManager::Instance());
  RepositionPlayer(currentPos);
  LoadMap(mapParam, roomParam);
  const GridPosition cell = Hero()->NextPosition();
  Grid().AddObject(Hero()->ObjectData(), cell.x, cell.y);
}

void MapController::RepositionPlayer(GridPosition currentPos) {
  repositionPlayer_ = true;
  InteractionsManager::SaveMissionCheckpoint(false);
  Hero()->Reposition(MirrorAcrossRoom(currentPos));
}

void MapController::StartBackTransition() {
  if (transitionEnded_) return;  // The change was cancelled while the screen went black.
  backTransition_ = SlideCamera(timeDelay_).OnComplete(this, [this] { FinishedBackTransition(); });
}

void MapController::FinishedBackTransition() {
  transitionEnded_ = true;
  Hero()->VerifyInteractions();
  Hud().ShowHUD(this);
  for (const EnemyBehaviour* enemy : Grid().AllEnemies()) {
    enemy->CheckLayerPlayer()->ChangeLayerWithOffset(MultiPartLayerArranger::kStandingOffset, true);
  }
  PlayThemeSound();
  ShowDialog();
  Hero()->EnableTrail(true);
  Grid().CheckStartTrigger();
  CameraController::Instance()->ResetShakeTweener();
  AfterFinishBackTransition.Raise();
}

void MapController::CancelRoomChange() {
  Tween::KillId(TweenMap::ROOM_TRANSITION);
  backTransition_.Kill();
  movableRoom_ = false;
  transitionEnded_ = true;
}

void MapController::ShowDialog() {
  Tween::KillId(TweenMap::BLACK_SCREEN, Tween::Ending::Complete);
  DialogEnded();
}

void MapController::DialogEnded() {
  if (!Grid().StartTriggerResolved()) return;
  Globals::isPaused = false;
  if (Hero()) Hero()->Clear();
  if (OnWorldMap()) return ReleasePlayer();

  if (!goAnimationPlayed_ && (currentRoom_ == startingRoom_ || currentRoom_ < 0)) {
    Director::ShowOverlay(DirectorMap::GO);
    goAnimationPlayed_ = true;
  } else {
    Grid().UpdateInteractionTriggers();
  }
}

void MapController::ReleasePlayer() {
  Globals::restarted = false;
  Globals::isPaused = false;
  Hud().ShowHUD(this);
}

}  // namespace Drov::inline Map
