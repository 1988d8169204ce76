/*
 * Drives the main camera through tweens. Moves and shakes act on the camera's object and zooms on
 * the camera component, so these are two separate tween targets. Following the hero is a component
 * on the same object that is switched on and off, and starting it first clears running tweens,
 * which would write the same position. A shake remembers where it began, so that stopping it can
 * undo its offset.
 */
#include "map/camera/camera_controller.h"

#include "core/scenes/game_manager.h"
#include "engine/render/camera.h"

namespace Drov {

using Engine::Camera;
using Engine::Ease;
using Engine::Tween;
using Engine::Vec2;

namespace {

Camera* MainCamera() { return GameManager::Instance()->MainCamera(); }

}  // namespace

void CameraProperties::Describe(Engine::Fields<CameraProperties>& fields) {
  fields.Add("Intensity", &CameraProperties::Intensity)
      .Add("Duration", &CameraProperties::Duration)
      .Add("Vibration", &CameraProperties::Vibration);
}

void CameraController::Describe(Engine::Fields<CameraController>& fields) {
  fields.Add("EntityHitShake", &CameraController::EntityHitShake)
      .Add("EntityShieldLostShake", &CameraController::EntityShieldLostShake)
      .Add("EntityKillShake", &CameraController::EntityKillShake)
      .Add("BlockMoveShake", &CameraController::BlockMoveShake)
      .Add("BlockBreakShake", &CameraController::BlockBreakShake)
      .Add("SwitchOnShake", &CameraController::SwitchOnShake)
      .Add("SwitchOffShake", &CameraController::SwitchOffShake)
      .Add("SwitchSequenceFinishShake", &CameraController::SwitchSequenceFinishShake)
      .Add("WrongWayShake", &CameraController::WrongWayShake);
}

void CameraController::Awake() {
  Singleton::Awake();
  DefaultPosition = MainCamera()->Self()->Position();
  DefaultSize = MainCamera()->OrthographicSize();
  playerFollow_ = MainCamera()->Self()->Get<CameraPlayerFollow>();
}

void CameraController::ResetCameraToRoomPosition(float xOffset, float yOffset) {
  // The position is set outright below, so the shake is only killed. Forgetting it keeps a later
  // stop from pulling the camera back to where it began. An offset of (14, 0) puts the camera at
  // (21, 4).
  if (lastCameraShakeTweener_) lastCameraShakeTweener_->Kill();
  ResetShakeTweener();
  if (MainCamera()) MainCamera()->Self()->SetPosition({xOffset + offset_x, yOffset + offset_y});
}

Tween CameraController::MoveCamera(Vec2 movpos, float moveTime, Ease ease, float delay) {
  // Recorded at once, even when the delay holds the move back.
  NextPosition = movpos;
  return Tween::Move(MainCamera()->Self(), movpos, moveTime).SetEase(ease).SetDelay(delay);
}

Tween CameraController::MoveCameraRelative(Vec2 movDelta, float moveTime, Ease ease, float delay) {
  // The delta counts from where the camera is now, not from `NextPosition`, so a call in mid-move
  // starts from the point reached.
  return MoveCamera(MainCamera()->Self()->Position() + movDelta, moveTime, ease, delay);
}

Tween CameraController::ZoomCamera(float orthographicSize, float moveTime, Ease ease, float delay) {
  return Tween::Property(MainCamera(), &Camera::OrthographicSize, &Camera::SetOrthographicSize,
                         orthographicSize, moveTime)
      .SetEase(ease)
      .SetDelay(delay);
}

void CameraController::CancelMovement() {
  // Zooms hang on the component and moves and shakes on its object, so both targets have to be
  // killed.
  Tween::KillTarget(MainCamera());
  Tween::KillTarget(MainCamera()->Self());
}

Tween CameraController::Shake(Engine::Object* object, const CameraProperties& properties) {
  // The enum values are indices into the tables. `Medium`, `Mild` and `VeryWeak` give 0.5 seconds,
  // 0.325 units and 20 jolts a second.
  return Tween::Shake(object, ShakeDurations[static_cast<int>(properties.Duration)],
                      ShakeIntensities[static_cast<int>(properties.Intensity)],
                      ShakeVibrations[static_cast<int>(properties.Vibration)]);
}

void CameraController::ShakeCamera(const CameraProperties& properties) {
  StopCameraShake();
  // Taken after the stop, so that it is the resting place and not a point within the previous
  // shake.
  lastCameraPos_ = MainCamera()->Self()->LocalPosition();
  lastCameraShakeTweener_ =
      Shake(MainCamera()->Self(), properties).OnComplete(this, [this] { ResetShakeTweener(); });
}

void CameraController::ShakeCamera(CameraShakeMap::Intensity intensity,
                                   CameraShakeMap::Duration duration,
                                   CameraShakeMap::Intensity vibration) {
  ShakeCamera({intensity, duration, vibration});
}

void CameraController::StopCameraShake() {
  if (!lastCameraShakeTweener_) return;
  lastCameraShakeTweener_->Kill();
  MainCamera()->Self()->SetLocalPosition(lastCameraPos_);
}

CameraPlayerFollow* CameraController::StartPlayerFollow(float zoomResetTime, Ease zoomResetEase) {
  // When the follow is already on, its zoom and tweens are left alone and the caller just gets the
  // component.
  if (playerFollow_ && !IsFollowing()) {
    CancelMovement();
    ZoomCamera(DefaultSize, zoomResetTime, zoomResetEase, 0);
    playerFollow_->SetEnabled(true);
  }
  return playerFollow_;
}

void CameraController::StopPlayerFollow() {
  if (playerFollow_) playerFollow_->SetEnabled(false);
}

}  // namespace Drov
