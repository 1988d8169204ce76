/*
 * Aims the camera at a room by the offset stored with the room's art, and lets the editor capture
 * that offset from where the main camera stands.
 */
#include "map/rooms/room_manager.h"

#include "engine/render/camera.h"
#include "map/camera/camera_controller.h"

namespace Drov::inline Map {

void RoomManager::Describe(Engine::Fields<RoomManager>& fields) {
  fields.Add("yPosition", &RoomManager::yPosition_)
      .Add("xPosition", &RoomManager::xPosition_)
      .Add("backgroundSprite", &RoomManager::backgroundSprite_)
      .Add("walkGFX", &RoomManager::walkGFX_);
}

void RoomManager::StartRoom() const {
  CameraController::Instance()->ResetCameraToRoomPosition(xPosition_, yPosition_);
}

void RoomManager::EditorCopyCameraOffset() {
  constexpr Engine::Vec2 kRoomCentre{CameraController::offset_x, CameraController::offset_y};
  // A camera exactly at `offset_x`, `offset_y` stores 0, 0, the same pair LoadResources uses for a
  // room without settings.
  const Engine::Vec2 offset = Engine::Camera::Main()->Self()->Position() - kRoomCentre;
  xPosition_ = offset.x;
  yPosition_ = offset.y;
}

}  // namespace Drov::inline Map
