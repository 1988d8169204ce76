#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/framework/base_component.h"
#include "core/framework/zor_log.h"

namespace Engine {
class SceneLoad;
}

namespace Drov {

/// Takes the game from one scene to the next, and lives across them.
class StageController : public BaseComponent {
 public:
  static void Describe(Engine::Fields<StageController>& fields);

  void Awake() override { Self()->SurviveSceneLoads(); }

  /// Into a level: behind the loading screen, after `startLoadingDelay` seconds of real time.
  void LoadScene(std::string sceneName);
  /// Out of a level: through a fade to black.
  void ChangeLevel(std::string sceneName, bool forceReload);
  /// Fades to the scene that was asked for last.
  void ResetLevel() { FadeToScene(); }
  /// From a request until the new scene may be activated.
  bool IsChangingScene() const { return changingScene_ || loading_.IsRunning(); }

  static void UnloadMapPacks();

  /// The code of the map that the next level controller loads.
  std::string Map = "001";
  /// Loads that scripted events have started ahead of time, by scene name.
  std::map<std::string, std::shared_ptr<Engine::SceneLoad>> LoadingAsyncOperations;

 private:
  static constexpr ZorLog<StageController> Log{};

  Engine::Routine LoadSceneRoutine(std::string sceneName);
  void FadeToScene();
  void PostFade();

  float startLoadingDelay_ = 2;
  bool changingScene_ = false;
  bool activatingScene_ = false;
  std::string sceneName_;
  std::shared_ptr<Engine::SceneLoad> asyncOperation_;
  Engine::RoutineHandle loading_;
};

}  // namespace Drov
