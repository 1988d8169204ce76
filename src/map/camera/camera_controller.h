#pragma once

#include "core/framework/singleton.h"
#include "engine/time/tween.h"
#include "map/camera/camera_player_follow.h"
#include "map/camera/camera_properties.h"

namespace Drov {

/// Places, moves, zooms and shakes the main camera. The glow and background cameras are its
/// children, so they go wherever it goes.
class CameraController : public Singleton<CameraController> {
 public:
  /// From a room's origin cell to its centre.
  static constexpr float offset_x = 7;
  static constexpr float offset_y = 4;

  /// By `Intensity`: world units, and jolts a second. By `Duration`: seconds.
  static constexpr std::array ShakeIntensities = {0.1f, 0.175f, 0.325f, 0.55f, 0.8f, 1.25f};
  static constexpr std::array ShakeVibrations = {20, 40, 60, 100, 500, 1000};
  static constexpr std::array ShakeDurations = {0.2f, 0.3f, 0.5f, 0.75f, 1.0f, 2.0f};

  static void Describe(Engine::Fields<CameraController>& fields);

  void Awake() override;

  void ResetCameraToRoomPosition(float xOffset, float yOffset);
  Engine::Tween MoveCamera(Engine::Vec2 movpos, float moveTime, Engine::Ease ease, float delay);
  Engine::Tween MoveCameraRelative(Engine::Vec2 movDelta, float moveTime, Engine::Ease ease,
                                   float delay);
  Engine::Tween ZoomCamera(float orthographicSize, float moveTime, Engine::Ease ease, float delay);
  /// Drops every move, zoom and shake where it is.
  void CancelMovement();

  // Shakes

  /// Shakes any object as the preset says.
  static Engine::Tween Shake(Engine::Object* object, const CameraProperties& properties);
  /// A running shake is stopped first, so that shakes never make the camera drift.
  void ShakeCamera(const CameraProperties& properties);
  void ShakeCamera(CameraShakeMap::Intensity intensity, CameraShakeMap::Duration duration,
                   CameraShakeMap::Intensity vibration);
  /// Puts the camera back where the remembered shake began.
  void StopCameraShake();
  /// Forgets the shake without stopping it.
  void ResetShakeTweener() { lastCameraShakeTweener_.reset(); }

  // Following the hero

  /// Null when the camera has no follow component.
  CameraPlayerFollow* StartPlayerFollow(float zoomResetTime, Engine::Ease zoomResetEase);
  void StopPlayerFollow();
  bool IsFollowing() const { return playerFollow_ && playerFollow_->Enabled(); }
  CameraPlayerFollow* PlayerFollow() const { return playerFollow_; }

  CameraProperties EntityHitShake, EntityShieldLostShake, EntityKillShake;
  CameraProperties BlockMoveShake, BlockBreakShake;
  CameraProperties SwitchOnShake, SwitchOffShake, SwitchSequenceFinishShake;
  CameraProperties WrongWayShake;

  /// Where the main camera stood when the scene woke.
  Engine::Vec2 DefaultPosition;
  /// The target of the latest `MoveCamera`.
  Engine::Vec2 NextPosition;
  /// The size that zooms return to.
  float DefaultSize = 0;

 private:
  Engine::Vec2 lastCameraPos_;
  std::optional<Engine::Tween> lastCameraShakeTweener_;
  Engine::Handle<CameraPlayerFollow> playerFollow_;
};

}  // namespace Drov
