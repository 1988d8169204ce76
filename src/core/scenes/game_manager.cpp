/*
 * Starts up a scene and then gives other code access to its cameras, stage controller and level
 * manager. Awake sets the clock, makes sure the stage controller and localization exist, applies
 * the stored options, and sets up the world map and level manager in that order. Enabling and
 * disabling register and unregister the achievements. A reset deletes the save first and goes back
 * to the first scene from the callback.
 */
#include "core/scenes/game_manager.h"

#include "core/assets/asset_bundle_manager.h"
#include "core/save/save_load_manager.h"
#include "core/scenes/game_completion.h"
#include "core/scenes/scene_field.h"
#include "core/scenes/stage_controller.h"
#include "core/settings/game_global_variables.h"
#include "core/settings/game_prefs.h"
#include "core/time/game_time.h"
#include "engine/render/camera.h"
#include "engine/render/post_processing.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "map/world/world_map_properties.h"
#include "presentation/achievements/achievement_controller.h"
#include "presentation/screens/director/director.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/text/localization_manager.h"

namespace Drov {

using Engine::World;

void GameManager::Describe(Engine::Fields<GameManager>& fields) {
  fields.Add("drawDebug", &GameManager::drawDebug_)
      .Add("timeScale", &GameManager::timeScale_)
      .Add("disabledMissionColor", &GameManager::disabledMissionColor_)
      .Add("stageController", &GameManager::stageControllerTemplate_)
      .Add("gameCompletion", &GameManager::gameCompletion_)
      .Add("levelManager", &GameManager::levelManagerTemplate_)
      .Add("localization", &GameManager::localization_)
      .Add("interactionDialog", &GameManager::interactionDialog_)
      .Add("mainCamera", &GameManager::mainCamera_)
      .Add("backgroundCamera", &GameManager::backgroundCamera_)
      .Add("glowCamera", &GameManager::glowCamera_)
      .Action("PauseGame", &GameManager::PauseGame)
      .Action("ResetGame", &GameManager::ResetGame)
      .Action("QuitGame", &GameManager::QuitGame);
}

void GameManager::Awake() {
  Singleton::Awake();
  GameTime::SetTimeScale(timeScale_);
  FindOrMakeStageController();
  MakeLocalization();

  // Only the presence of this key is tested, not its text. On a first run the defaults must be
  // stored before Load reads them; otherwise quality, for one, would fall back to 0 instead of the
  // default 2.
  if (!Engine::Settings::Has(GamePrefs::FirstRun)) {
    GamePrefs::SetDefaults();
    Engine::Settings::SetString(GamePrefs::FirstRun, "ValidSave");
  }
  GamePrefs::Load();
  AssetBundleManager::Init();
  // Follows Load, which has just set the quality level that picks the profile.
  for (auto* effects : World::FindAll<Engine::PostProcessing>()) {
    effects->UseProfile(Engine::Screen::QualityLevel());
  }

  // A scene counts as the world map when it holds a WorldMapProperties; in a level the search
  // finds none and Setup is skipped.
  worldMap_ = World::Find<WorldMapProperties>();
  isWorldMap_ = worldMap_.Get() != nullptr;
  if (worldMap_) worldMap_->Setup();
  // LevelManager() is null until this line has run, a case that Hero() checks for.
  levelManager_ = levelManagerTemplate_.Instantiate(Self())->Get<Drov::LevelManager>();
}

void GameManager::OnEnable() {
  // Made once and kept while disabled, so enabling again registers the same controller, and
  // OnDisable can use the pointer unchecked.
  if (!achievementController_) achievementController_ = std::make_shared<AchievementController>();
  achievementController_->Register();
}

void GameManager::OnDisable() { achievementController_->UnRegister(); }

void GameManager::FindOrMakeStageController() {
  // The controller survives scene loads, so a later scene finds the earlier one, with its Map code
  // intact. A second one would split that state.
  stageController_ = World::Find<Drov::StageController>();
  if (!stageController_) {
    stageController_ = stageControllerTemplate_.Instantiate()->Get<Drov::StageController>();
  }
}

void GameManager::MakeLocalization() {
  // An existing manager keeps its language; localization_ matters just when the manager is made
  // here.
  if (LocalizationManager::Instance()) return;
  Engine::Object::Create("Localization")->Add<LocalizationManager>()->LocalizationLanguage =
      localization_;
}

WorldMapProperties* GameManager::WorldMap() const { return worldMap_; }
GameCompletion* GameManager::GameCompletion() const { return gameCompletion_; }
StageController* GameManager::StageController() const { return stageController_; }
Engine::Camera* GameManager::MainCamera() const { return mainCamera_; }
Engine::Camera* GameManager::BackgroundCamera() const { return backgroundCamera_; }
Engine::Camera* GameManager::GlowCamera() const { return glowCamera_; }

void GameManager::PauseGame() {
  // An overlay that is already open stays; the pause menu does not replace it.
  if (!Director::Overlay()) Director::ShowOverlay(DirectorMap::PAUSE);
  // While a resume is finishing, isPaused is still true. Without the second test a pause in that
  // frame would be skipped, and the resume would then set the game running.
  if (!GameGlobalVariables::isPaused || GamePrefs::Resuming()) GamePrefs::Pause();
}

void GameManager::RemoveInteractionDialogs() {
  // The loop ends only because DestroyNow takes the child out of the count at once.
  while (interactionDialog_ && interactionDialog_->ChildCount() > 0) {
    interactionDialog_->Child(0)->DestroyNow();
  }
}

void GameManager::ResetGame() {
  SaveLoadManager::Instance()->DeleteSave({this, [this] { WaitAndReloadMainScene(); }});
}

void GameManager::WaitAndReloadMainScene() {
  GameGlobalVariables::returnToMap = false;
  Director::HideOverlay();
  Engine::Scenes::Load(SceneMap::SPLASH);
  SoundManager::Instance()->ClearSounds();
  // Lifts the zero time scale that a pause may have left.
  GameTime::ResetTimeScale();
  Drov::StageController::UnloadMapPacks();
}

void GameManager::QuitGame() { Engine::Application::Quit(); }

}  // namespace Drov
