/*
 * Hands the world map camera back and forth between following the hero and a fixed view. Entering
 * the area stops the follow and runs the object's camera action. Leaving starts the follow again
 * and ramps its velocity from zero to the value remembered in `Awake`.
 */
#include "map/camera/camera_area_handler.h"

#include "core/scenes/game_manager.h"
#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "map/camera/camera_controller.h"
#include "map/world/world_map_properties.h"
#include "turn/grid/interactions_manager.h"
#include "turn/triggers/areas/area_detection_handler.h"

namespace Drov {

void CameraAreaHandler::Awake() {
  auto* area = Self()->Get<AreaDetectionHandler>();
  area->RegisterEnterArea(this, [this] { EnterFader(); });
  area->RegisterExitArea(this, [this] { ExitFader(); });
  cameraTrigger_ = Self()->Get<CameraMoveTriggerAction>();
  if (const CameraPlayerFollow* follow = CameraController::Instance()->PlayerFollow()) {
    defaultFollowVelocity_ = follow->Velocity();
  }
}

void CameraAreaHandler::CheckData() {
  AreaDetectionHandler::RequireOn(*Self());
  if (!Self()->Get<CameraMoveTriggerAction>()) {
    throw Engine::DataError("a camera area needs a CameraMoveTriggerAction");
  }
}

void CameraAreaHandler::EnterFader() {
  CameraController& camera = *CameraController::Instance();
  camera.StopPlayerFollow();
  Grid().InteractWithCameraArea(true);
  WorldMapProperties& world = *GameManager::Instance()->WorldMap();
  world.LastCameraAreaSizeSettings = cameraTrigger_->CameraSizeSettings();
  world.LastCameraAreaMovePosition = cameraTrigger_->MovePosition();
  // The shrine animation keeps the camera to itself: the view is already recorded above, but no
  // movement is cancelled or started.
  if (GameGlobalVariables::playingShrineAnim) return;
  camera.CancelMovement();
  cameraTrigger_->DoAction();
}

void CameraAreaHandler::ExitFader() {
  if (GameGlobalVariables::playingShrineAnim || !Grid().InteractWithCameraArea(false)) return;
  const float seconds = cameraTrigger_->MoveTime();
  const Engine::Ease ease = cameraTrigger_->Ease();
  CameraPlayerFollow* follow = CameraController::Instance()->StartPlayerFollow(seconds, ease);
  if (!follow) return;
  // A ramp left from an earlier exit would go on writing the velocity alongside the new one.
  Engine::Tween::KillTarget(follow);
  // At 0 the follow rests, so the camera starts gently and pulls harder over the same time and
  // ease as the zoom.
  follow->SetVelocity(0);
  Engine::Tween::Property(follow, &CameraPlayerFollow::Velocity, &CameraPlayerFollow::SetVelocity,
                          defaultFollowVelocity_, seconds)
      .SetEase(ease);
}

}  // namespace Drov
