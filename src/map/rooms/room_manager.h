#pragma once

#include "core/framework/base_component.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace Drov::inline Map {

/// The settings of one room's art, on the first child of its template.
class RoomManager : public BaseComponent {
 public:
  static void Describe(Engine::Fields<RoomManager>& fields);

  /// How far the camera stands from the room's centre.
  float XPosition() const { return xPosition_; }
  float YPosition() const { return yPosition_; }
  Engine::Sprite BackgroundSprite() const { return backgroundSprite_; }
  /// What the hero's feet stir up here.
  const Engine::Template& WalkGFX() const { return walkGFX_; }

  void StartRoom() const;
  /// Takes the offset from where the camera stands now.
  void EditorCopyCameraOffset();

 private:
  float yPosition_ = 0;
  float xPosition_ = 0;
  Engine::Sprite backgroundSprite_;
  Engine::Template walkGFX_;
};

}  // namespace Drov::inline Map
