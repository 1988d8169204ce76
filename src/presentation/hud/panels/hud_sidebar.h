#pragma once

#include <vector>

#include "core/framework/base_component.h"
#include "engine/time/tween.h"
#include "presentation/sound/sound_clip.h"

namespace Engine {
class Canvas;
}

namespace Drov::inline HUD {

/// A panel that slides in from a side of the screen, and can push the camera aside to make room.
class HUDSidebar : public BaseComponent {
 public:
  static void Describe(Engine::Fields<HUDSidebar>& fields);

  void Awake() override;
  void Start() override;

  /// From the start of the slide in to the start of the slide out.
  bool IsShowing() const { return isShowing_; }
  bool IsSliding() const { return slide_.IsRunning(); }

  // The panel moves in real time. From part of the way, it takes that part of the time.

  /// Takes where it stands as its visible place.
  void SetupSidebarPositions();
  Engine::Tween TweenToPos(float positionX, Engine::Ease ease);
  virtual void TweenToVisiblePos();
  virtual void TweenToHiddenPos();

  // The camera moves in game time.

  /// `basePos` is what the panel must not cover.
  void SetupCameraPositions(Engine::Vec2 basePos);
  void TweenCameraToPos(Engine::Vec2 endPos) const;
  void TweenCameraToVisiblePos() const { TweenCameraToPos(sidebarVisibleCameraPos_); }
  void TweenCameraToHiddenPos() const { TweenCameraToPos(sidebarHiddenCameraPos_); }

 private:
  static constexpr float kCameraTweenDistance = 4;

  /// It leaves to the right rather than to the left.
  bool flipX_ = false;
  float sidebarTweenDuration_ = 0.5f;
  Engine::Ease showEase_ = Engine::Ease::OutCubic;
  Engine::Ease hideEase_ = Engine::Ease::InQuint;
  std::vector<SoundClip> showSidebarAudio_, hideSidebarAudio_;

  float sidebarVisiblePosX_ = 0;
  float sidebarHiddenPosX_ = 0;
  float sidebarTweenDistance_ = 1;
  Engine::Vec2 sidebarVisibleCameraPos_, sidebarHiddenCameraPos_;
  Engine::Handle<Engine::Canvas> canvas_;
  Engine::Tween slide_;
  bool isShowing_ = false;
};

}  // namespace Drov::inline HUD
