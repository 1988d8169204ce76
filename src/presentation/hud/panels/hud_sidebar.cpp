/*
 * Slides a panel between a visible and a hidden x position, and moves the camera sideways to
 * match. `Start` records both positions while the panel still stands in its visible place, then
 * parks it out of view with its canvas off. The panel's slides go through `TweenToPos`, and camera
 * moves through `TweenCameraToPos`, whose usual stops come from `SetupCameraPositions`.
 */
#include "presentation/hud/panels/hud_sidebar.h"

#include "core/scenes/game_manager.h"
#include "core/scenes/shortcuts.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "map/camera/camera_controller.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline HUD {

using Engine::Tween;
using Engine::Vec2;

void HUDSidebar::Describe(Engine::Fields<HUDSidebar>& fields) {
  fields.Add("flipX", &HUDSidebar::flipX_)
      .Add("sidebarTweenDuration", &HUDSidebar::sidebarTweenDuration_)
      .Add("showEase", &HUDSidebar::showEase_)
      .Add("hideEase", &HUDSidebar::hideEase_)
      .Add("showSidebarAudio", &HUDSidebar::showSidebarAudio_)
      .Add("hideSidebarAudio", &HUDSidebar::hideSidebarAudio_);
}

void HUDSidebar::Awake() { canvas_ = Self()->Get<Engine::Canvas>(); }

void HUDSidebar::Start() {
  SetupSidebarPositions();
  Self()->SetLocalPosition({sidebarHiddenPosX_, Self()->LocalPosition().y});
  canvas_->SetEnabled(false);
}

// Must run before the panel is moved, or the hidden place would be recorded as the visible one. A
// panel 300 wide at x 100 hides at -200, or at 400 with `flipX_`.
void HUDSidebar::SetupSidebarPositions() {
  const float width = std::abs(Engine::RectOf(*Self()).Size().x * Self()->LocalScale().x);
  sidebarVisiblePosX_ = Self()->LocalPosition().x;
  sidebarHiddenPosX_ = sidebarVisiblePosX_ + (flipX_ ? width : -width);
  sidebarTweenDistance_ = width;
}

Tween HUDSidebar::TweenToPos(float positionX, Engine::Ease ease) {
  const Vec2 from = Self()->LocalPosition();
  // A slide turned back halfway is shorter: 150 of 300 units at 0.5 seconds takes 0.25.
  const float seconds =
      std::abs(from.x - positionX) * sidebarTweenDuration_ / sidebarTweenDistance_;
  // Ends a slide still under way, which would otherwise pull the panel against the new one.
  Tween::KillTarget(Self());
  slide_ = Tween::MoveLocal(Self(), {positionX, from.y}, seconds);
  return slide_.SetEase(ease).SetClock(Engine::Clock::Real);
}

void HUDSidebar::TweenToVisiblePos() {
  PlayRandomSound(showSidebarAudio_);
  TweenToPos(sidebarVisiblePosX_, showEase_);
  isShowing_ = true;
  canvas_->SetEnabled(true);
}

void HUDSidebar::TweenToHiddenPos() {
  PlayRandomSound(hideSidebarAudio_);
  // The canvas stays on until the slide ends, so that the panel is seen leaving, though
  // `IsShowing` turns false at once.
  TweenToPos(sidebarHiddenPosX_, hideEase_).OnComplete(this, [this] {
    canvas_->SetEnabled(false);
  });
  isShowing_ = false;
}

void HUDSidebar::SetupCameraPositions(Vec2 basePos) {
  sidebarHiddenCameraPos_ = basePos;
  sidebarVisibleCameraPos_ = basePos - Vec2{kCameraTweenDistance, 0};
}

void HUDSidebar::TweenCameraToPos(Vec2 endPos) const {
  Engine::Object* view = GameManager::Instance()->MainCamera()->Self();
  CameraController& camera = *CameraController::Instance();
  camera.CancelMovement();
  // Half of the 4 units takes half of the sidebar's duration.
  const float seconds =
      std::abs(view->Position().x - endPos.x) * sidebarTweenDuration_ / kCameraTweenDistance;
  if (Grid().InsideCameraArea()) {
    camera.MoveCamera({endPos.x, camera.NextPosition.y}, seconds, Engine::Ease::OutQuad, 0);
  } else {
    Tween::MoveLocal(view, {endPos.x, view->LocalPosition().y}, seconds);
  }
}

}  // namespace Drov::inline HUD
