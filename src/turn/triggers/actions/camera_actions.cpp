/*
 * Moves the camera to a set position or back to the room's view, zooms on the way if asked, and
 * reports to the parent when the move is complete. DoAction waits out the delay and calls
 * MoveCamera, which picks the target and passes it to the subclass's DoMove.
 * CameraMoveTriggerAction starts the movement there and has Completed called at its end.
 */
#include "turn/triggers/actions/camera_actions.h"

#include "core/scenes/game_manager.h"
#include "core/scenes/shortcuts.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "map/camera/camera_controller.h"
#include "map/rooms/room_manager.h"

namespace Drov {

void CameraSizeToggle::Describe(Engine::Fields<CameraSizeToggle>& fields) {
  fields.Add("ChangeToDefaultSize", &CameraSizeToggle::ChangeToDefaultSize)
      .Add("Size", &CameraSizeToggle::Size);
}

void AbstractCameraTriggerAction::Describe(Engine::Fields<AbstractCameraTriggerAction>& fields) {
  using Self = AbstractCameraTriggerAction;
  fields.Inherit<DelayedTriggerAction>()
      .Add("moveToDefaultPosition", &Self::moveToDefaultPosition_)
      .Add("movePosition", &Self::movePosition_)
      .Add("moveTime", &Self::moveTime_)
      .Add("ease", &Self::ease_)
      .Add("changeSize", &Self::changeSize_)
      .Add("sizeSettings", &Self::sizeSettings_)
      .Add("easeAudio", &Self::easeAudio_);
}

void AbstractCameraTriggerAction::DoAction() {
  AfterDelay([this] { MoveCamera(); });
}

void AbstractCameraTriggerAction::DoAction(TriggerAction* parent) {
  // Stored before the start, because Completed reads it when the move ends. Started by the other
  // overload alone, the action has no parent to tell.
  parent_ = parent;
  DoAction();
}

void AbstractCameraTriggerAction::MoveCamera() {
  DoMove(moveToDefaultPosition_ ? RoomView() : movePosition_);
  PlaySound(easeAudio_);
}

// DefaultPosition is relative to the room: with a default of (1, 2), a room at (20, 10) is seen
// from (21, 12).
Engine::Vec2 AbstractCameraTriggerAction::RoomView() {
  const auto* room = Engine::World::Find<RoomManager>();
  return CameraController::Instance()->DefaultPosition +
         (room ? Engine::Vec2{room->XPosition(), room->YPosition()} : Engine::Vec2{});
}

void AbstractCameraTriggerAction::Completed() {
  if (parent_) parent_->TriggerFinished();
}

// The switches stay as they are, so the copied position counts only while moveToDefaultPosition_
// is false, and the copied size only with changeSize_ on and ChangeToDefaultSize off.
void AbstractCameraTriggerAction::EditorCopyCameraSettings() {
  const Engine::Camera* camera = GameManager::Instance()->MainCamera();
  movePosition_ = camera->Self()->Position();
  sizeSettings_.Size = camera->OrthographicSize();
}

void CameraMoveTriggerAction::DoMove(Engine::Vec2 movePos) {
  CameraController& camera = *CameraController::Instance();
  // The zoom is started first, so that it has ended when the next action begins.
  if (ChangesSize()) {
    const CameraSizeToggle& size = CameraSizeSettings();
    camera.ZoomCamera(size.ChangeToDefaultSize ? camera.DefaultSize : size.Size, MoveTime(), Ease(),
                      0);
  }
  // Only the move carries the completion. The zoom gets the same time and ease and is not waited
  // for separately.
  camera.MoveCamera(movePos, MoveTime(), Ease(), 0).OnComplete(this, [this] { Completed(); });
}

}  // namespace Drov
