#pragma once

#include "core/framework/singleton.h"
#include "core/scenes/level_manager.h"
#include "engine/scene/template.h"

namespace Engine {
class Camera;
}

namespace Drov {

class AchievementController;
class GameCompletion;
class LocalizationLanguage;
class StageController;

inline namespace Map {
class WorldMapProperties;
}

/// The root of a world-map or level scene. It stands first in its scene and runs the start-up.
class GameManager : public Singleton<GameManager> {
 public:
  static void Describe(Engine::Fields<GameManager>& fields);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  bool IsWorldMap() const { return isWorldMap_; }
  /// Null in a level.
  WorldMapProperties* WorldMap() const;
  bool DrawDebug() const { return drawDebug_; }
  void SetDrawDebug(bool draw) { drawDebug_ = draw; }
  Engine::Color DisabledMissionColor() const { return disabledMissionColor_; }

  Drov::GameCompletion* GameCompletion() const;
  Drov::StageController* StageController() const;
  Drov::LevelManager* LevelManager() const { return levelManager_; }
  Engine::Camera* MainCamera() const;
  Engine::Camera* BackgroundCamera() const;
  Engine::Camera* GlowCamera() const;
  /// The parent of the dialogue boxes.
  Engine::Object* InteractionDialog() const { return interactionDialog_; }

  bool InteractingWithTrigger() const { return interactingWithTrigger_; }
  void SetInteractingWithTrigger(bool interacting) { interactingWithTrigger_ = interacting; }

  /// For when a controller is lost.
  void PauseGame();
  void RemoveInteractionDialogs();
  /// Replaces the saved game with an empty one and starts again from the splash.
  void ResetGame();
  void WaitAndReloadMainScene();
  void QuitGame();

 private:
  void FindOrMakeStageController();
  void MakeLocalization();

  bool drawDebug_ = false;
  float timeScale_ = 1;
  Engine::Color disabledMissionColor_;
  Engine::Template stageControllerTemplate_;
  Engine::Template levelManagerTemplate_;
  Engine::Handle<Drov::GameCompletion> gameCompletion_;
  Engine::Handle<LocalizationLanguage> localization_;
  Engine::Handle<Engine::Object> interactionDialog_;
  Engine::Handle<Engine::Camera> mainCamera_;
  Engine::Handle<Engine::Camera> backgroundCamera_;
  Engine::Handle<Engine::Camera> glowCamera_;

  Engine::Handle<Drov::StageController> stageController_;
  Engine::Handle<Drov::LevelManager> levelManager_;
  Engine::Handle<WorldMapProperties> worldMap_;
  bool isWorldMap_ = false;
  bool interactingWithTrigger_ = false;
  std::shared_ptr<AchievementController> achievementController_;
};

}  // namespace Drov
