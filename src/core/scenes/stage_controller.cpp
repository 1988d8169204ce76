/*
 * Leads to another scene by one of two routes. LoadScene shows the loading screen, loads in the
 * background and activates the scene when it is ready; ChangeLevel and ResetLevel fade out first,
 * and PostFade then loads directly. Both routes keep the target in sceneName_, which ResetLevel
 * reuses.
 */
#include "core/scenes/stage_controller.h"

#include "core/assets/asset_bundle_manager.h"
#include "core/pools/pool_dictionary.h"
#include "core/settings/game_global_variables.h"
#include "engine/scene/scenes.h"
#include "map/level/map_controller.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/screens/transitions/fading_screen.h"
#include "presentation/screens/transitions/loading_screen.h"
#include "presentation/sound/sound_manager.h"

namespace Drov {

using Engine::Scenes;

void StageController::Describe(Engine::Fields<StageController>& fields) {
  fields.Add("Map", &StageController::Map)
      .Add("startLoadingDelay", &StageController::startLoadingDelay_)
      .Action("LoadScene", &StageController::LoadScene);
}

void StageController::LoadScene(std::string sceneName) {
  if (HUDController* hud = HUDController::Instance()) hud->HideHUD();
  if (LoadingScreen* screen = LoadingScreen::Instance()) screen->Show();
  if (SoundManager* sound = SoundManager::Instance()) sound->Mute();
  if (PoolSystem* pool = PoolDictionary::GetInstance(PoolMap::SOUND_MANAGER)) pool->ResetPool();

  activatingScene_ = false;
  GameGlobalVariables::returnToMap = false;
  GameGlobalVariables::isPaused = true;
  GameGlobalVariables::loading = true;
  // A new request replaces one still under way, so just the latest routine goes on to activate its
  // scene.
  loading_.Stop();
  loading_ = StartRoutine(LoadSceneRoutine(std::move(sceneName)));
}

Engine::Routine StageController::LoadSceneRoutine(std::string sceneName) {
  // Real time, so that a time scale of 0 cannot hold up the load.
  co_await Engine::RealSeconds(startLoadingDelay_);
  sceneName_ = std::move(sceneName);
  asyncOperation_ = Scenes::LoadInBackground(sceneName_);
  while (asyncOperation_->Progress() < Engine::SceneLoad::kReady) co_await Engine::NextFrame();
  if (activatingScene_) co_return;
  asyncOperation_->AllowActivation();
  activatingScene_ = true;
  Log.Debug("[LOADING] Complete! Activating new scene...");
}

void StageController::ChangeLevel(std::string sceneName, bool forceReload) {
  // Going from "02-Level" to "02-Level" does nothing unless forceReload is set.
  if (!forceReload && Scenes::ActiveName() == sceneName) return;
  sceneName_ = std::move(sceneName);
  FadeToScene();
}

void StageController::FadeToScene() {
  changingScene_ = true;
  FadingScreen::Instance()->FadeIn(true, 1, [this] { PostFade(); });
}

void StageController::PostFade() {
  // If two requests each start a fade, the first callback clears the flag and loads the latest
  // name; the second finds it cleared and does nothing.
  if (!std::exchange(changingScene_, false)) return;
  UnloadMapPacks();
  Scenes::Load(sceneName_);
  GameGlobalVariables::loading = true;
}

void StageController::UnloadMapPacks() {
  const MapController* map = MapController::Instance();
  // Without a map controller the map is treated as not being a shrine.
  AssetBundleManager::UnloadCurrentMap(map && map->CurrentMapIsShrine());
}

}  // namespace Drov
