/*
 * Sets the frame rate, then either loads the intro scene directly or plays the configured splash
 * while the scene loads in the background.
 */
#include "core/startup/splash_controller.h"

#include "core/framework/platform_utils.h"
#include "engine/platform/application.h"

namespace Drov {

void SplashController::Describe(Engine::Fields<SplashController>& fields) {
  fields.Add("SplashSystemConfig", &SplashController::splashSystemConfig_);
}

void SplashController::Start() {
  Engine::Application::SetTargetFrameRate(60);
  if (PlatformUtils::HasEngineSplash) {
    Engine::Scenes::Load(SceneToLoad);
  } else {
    StartCustomSplashScreen();
  }
}

void SplashController::StartCustomSplashScreen() {
  // Must come before Play(): with no images configured, Play() calls OnSplashFinished() before it
  // returns, and that dereferences asyncLoad_.
  asyncLoad_ = Engine::Scenes::LoadInBackground(SceneToLoad);
  splashSystem_.emplace(splashSystemConfig_, [this] { OnSplashFinished(); }).Play();
}

void SplashController::OnSplashFinished() { asyncLoad_->AllowActivation(); }

}  // namespace Drov
