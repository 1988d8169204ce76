/*
 * Ties the splash to the scene load: the end of the splash is what allows the loaded scene to
 * activate.
 */
#pragma once

#include <optional>

#include "core/scenes/scene_field.h"
#include "core/startup/splash_system.h"
#include "engine/scene/scenes.h"

namespace Drov {

/// Plays the splash while the intro loads behind it.
class SplashController : public Engine::Component {
 public:
  static constexpr const char* SceneToLoad = SceneMap::INTRO;

  static void Describe(Engine::Fields<SplashController>& fields);

  void Start() override;
  void StartCustomSplashScreen();
  void OnSplashFinished();

 private:
  Zor::UI::SplashSystemConfig splashSystemConfig_;
  // Stays empty when the engine shows its own splash. The callback it holds captures this
  // controller.
  std::optional<Zor::UI::SplashSystem> splashSystem_;
  std::shared_ptr<Engine::SceneLoad> asyncLoad_;
};

}  // namespace Drov
