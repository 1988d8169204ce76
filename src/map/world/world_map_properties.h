#pragma once

#include <string>

#include "engine/scene/object.h"
#include "presentation/sound/sound_clip.h"
#include "turn/triggers/actions/camera_actions.h"

namespace Drov {

class CameraPlayerFollow;

inline namespace Map {

/// What makes a scene the world map: one large room, a following camera, and its own music.
class WorldMapProperties : public Engine::Component {
 public:
  static void Describe(Engine::Fields<WorldMapProperties>& fields);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// For the game root, before the level controller wakes.
  void Setup() const;
  void UpdateProperties();
  void PlayWorldMapTheme(bool fade) const;
  void PlayWorldmapAmbience() const;

  /// The view of the camera area entered last.
  CameraSizeToggle LastCameraAreaSizeSettings;
  Engine::Vec2 LastCameraAreaMovePosition;

 private:
  void OnPlayerSpawn();

  float cameraSize_ = 5.75f;
  float lerpVelocity_ = 1;
  float playerMoveTime_ = 0.3f;
  SoundClip worldmapTheme_;
  std::string tmx_ = "099";
  int rows_ = 120;
  int columns_ = 120;
  /// Inactive until its sounds are to start.
  Engine::Handle<Engine::Object> soundAmbienceParent_;
  /// Inactive until the camera has its size, which would otherwise undo the zoom-out.
  Engine::Handle<Engine::Object> cullingHack_;
  Engine::Handle<CameraPlayerFollow> cameraFollow_;
};

}  // namespace Map
}  // namespace Drov
