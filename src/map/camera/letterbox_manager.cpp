/*
 * Keeps the cinematic zoom as one on/off state with a set of holders. Showing zooms in and hides
 * the HUD once, and hiding undoes both when no holder is left. Each zoom goes through `ZoomTo`,
 * which replaces the one before.
 */
#include "map/camera/letterbox_manager.h"

#include "core/scenes/game_manager.h"
#include "engine/render/camera.h"
#include "map/camera/camera_controller.h"
#include "presentation/hud/hud_controller.h"

namespace Drov {

void LetterboxManager::Describe(Engine::Fields<LetterboxManager>& fields) {
  fields.Add("cameraZoomSize", &LetterboxManager::cameraZoomSize_)
      .Add("cameraZoomDuration", &LetterboxManager::cameraZoomDuration_)
      .Add("cameraZoomEase", &LetterboxManager::cameraZoomEase_);
}

void LetterboxManager::ShowLetterbox() {
  if (showingLetterbox_) return;
  ZoomTo(cameraZoomSize_);
  HUDController::Instance()->HideHUDWithPriority(this);
  showingLetterbox_ = true;
}

void LetterboxManager::ShowLetterboxWithPriority(const Engine::Tracked* caller) {
  if (lockEvents_.Add(caller)) ShowLetterbox();
}

void LetterboxManager::HideLetterbox(const Engine::Tracked* caller) {
  if (!showingLetterbox_) return;
  // With two holders, the first to hide only gives up its hold, and the second zooms back.
  RemoveLockEvent(caller);
  if (!lockEvents_.Empty()) return;
  ZoomTo(CameraController::Instance()->DefaultSize);
  HUDController::Instance()->ShowHUD(this);
  showingLetterbox_ = false;
}

void LetterboxManager::Clear() {
  showingLetterbox_ = false;
  // A zoom still running would overwrite the size set next.
  zoom_.Kill();
  GameManager::Instance()->MainCamera()->SetOrthographicSize(
      CameraController::Instance()->DefaultSize);
  lockEvents_.Clear();
}

void LetterboxManager::ZoomTo(float size) {
  zoom_.Kill();
  // Real time, so the zoom does not depend on the game's time scale.
  zoom_ = CameraController::Instance()
              ->ZoomCamera(size, cameraZoomDuration_, cameraZoomEase_, 0)
              .SetClock(Engine::Clock::Real);
}

}  // namespace Drov
