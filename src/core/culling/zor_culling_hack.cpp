/*
 * Zooms the main camera far out and back so that objects enter and leave its view, then lifts the
 * loading and fading screens. `Awake` starts a wait for the camera, `ForceCullingHack` saves the
 * zoom and starts `ZoomBack`, and that ends in `RestoreCullingHack`. `forceCulling_` is set
 * between the two calls, and turns away a second start or an unmatched end.
 */
#include "core/culling/zor_culling_hack.h"

#include "core/scenes/game_manager.h"
#include "engine/render/camera.h"
#include "presentation/screens/transitions/fading_screen.h"
#include "presentation/screens/transitions/loading_screen.h"

namespace Zor::Culling {
namespace {

constexpr float kSettleSeconds = 0.1f;

Engine::Camera* MainCamera() {
  const Drov::GameManager* root = Drov::GameManager::Instance();
  return root ? root->MainCamera() : nullptr;
}

}  // namespace

void ZorCullingHack::Awake() {
  ZorCullableMonobehaviour::Awake();
  Engine::Scheduler::Run(this, ForceWhenReady());
}

Engine::Routine ZorCullingHack::ForceWhenReady() {
  while (!MainCamera()) co_await Engine::NextFrame();
  ForceCullingHack();
}

void ZorCullingHack::ForceCullingHack() {
  if (forceCulling_) {
    Log.Error(
        "Some method doing wrong. Calling ForceCullingHack twice. See this stack and fixit. Will "
        "abort.");
    return;
  }
  Engine::Camera* camera = MainCamera();
  // Leaving before the flag is set lets a later call try again.
  if (!camera) return;
  forceCulling_ = true;
  originalOrthoSize_ = camera->OrthographicSize();
  camera->SetOrthographicSize(TargetMaxOrtho);
  // This routine must keep running after the object is deactivated below, since it restores the
  // zoom and lifts the screens.
  Engine::Scheduler::Run(this, ZoomBack());
  Self()->SetActive(false);
}

// A size holds from the call that sets it; each extra frame lets the visibility notices go out.
Engine::Routine ZorCullingHack::ZoomBack() {
  co_await Engine::NextFrame();
  co_await Engine::Seconds(kSettleSeconds);
  // The camera is looked up again because it may have gone during the wait; the screens are lifted
  // even then.
  if (Engine::Camera* camera = MainCamera()) camera->SetOrthographicSize(originalOrthoSize_);
  co_await Engine::NextFrame();
  co_await Engine::Seconds(kSettleSeconds);
  RestoreCullingHack();
}

void ZorCullingHack::RestoreCullingHack() {
  if (!forceCulling_) {
    Log.Error(
        "Some method doing wrong. Calling RestoreCullingHack before calling ForceCullingHack. See "
        "this stack and fixit. Will abort.");
    return;
  }
  forceCulling_ = false;
  if (auto* loading = Drov::LoadingScreen::Instance()) loading->Hide();
  if (auto* fading = Drov::FadingScreen::Instance()) fading->FadeOut(true, 1);
}

}  // namespace Zor::Culling
