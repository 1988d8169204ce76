/*
 * Ends a level or the game: shows or records the victory, raises the ending events, marks the save
 * complete or changes the scene. Each action tells its parent to go on without waiting for its own
 * delayed or background work. Scene loads are shared through the stage controller's table, keyed
 * by scene: Preload starts or joins a load and holds it back, and DoAction lets it activate.
 */
#include "turn/triggers/actions/ending_actions.h"

#include "core/assets/asset_bundle_manager.h"
#include "core/save/game_save.h"
#include "core/save/save_load_manager.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/shortcuts.h"
#include "core/scenes/stage_controller.h"
#include "presentation/input/input_locker.h"
#include "turn/grid/interactions_manager.h"
#include "turn/triggers/interaction_trigger_manager.h"

namespace Drov {
namespace {

auto& BackgroundLoads() {
  return GameManager::Instance()->StageController()->LoadingAsyncOperations;
}

}  // namespace

void StageClearTriggerAction::Awake() {
  TriggerAction::Awake();
  Grid().SetStageClearTrigger(Self()->Get<InteractionTriggerManager>());
}

void StageClearTriggerAction::DoAction(TriggerAction* parent) {
  parent->TriggerFinished();
  AfterDelay([] { Grid().StageClear(); });
}

void FinishStageTriggerAction::DoAction(TriggerAction* parent) {
  Grid().FinishStage();
  parent->TriggerFinished();
}

void FinishGameTriggerAction::DoAction(TriggerAction* parent) {
  AssetBundleManager::BundleCurrentMap.reset();
  OnFinishGame.Raise();
  parent->TriggerFinished();
}

void GameCompletionTriggerAction::DoAction(TriggerAction* parent) {
  if (!GameSave::CurrentGame().GameComplete) {
    // The stored save is read, given the flag and written back, rather than CurrentGame, so that
    // other unsaved progress of the running game does not reach the file. CurrentGame gets the
    // flag too, which makes the test above fail from then on.
    SaveLoadManager::Instance()->Load([](GameSave stored) {
      GameSave::CurrentGame().GameComplete = true;
      stored.GameComplete = true;
      SaveLoadManager::Instance()->Save(stored);
      OnGame100Complete.Raise();
    });
  }
  parent->TriggerFinished();
}

void LoadSceneTriggerAction::Describe(Engine::Fields<LoadSceneTriggerAction>& fields) {
  fields.Add("scene", &LoadSceneTriggerAction::scene_)
      .Add("loadMode", &LoadSceneTriggerAction::loadMode_);
}

void LoadSceneTriggerAction::Preload() {
  if (asyncOperation_) return;
  using Engine::Scenes;
  std::shared_ptr<Engine::SceneLoad>& load = BackgroundLoads()[scene_];
  // A load that the table alone still holds was dropped with an earlier scene.
  if (load.use_count() <= 1) {
    load = Scenes::LoadInBackground(
        scene_, loadMode_ == LoadMode::Single ? Scenes::Mode::Single : Scenes::Mode::Additive);
  }
  asyncOperation_ = load;
  asyncOperation_->AllowActivation(false);
}

void LoadSceneTriggerAction::DoAction(TriggerAction* parent) {
  // Does nothing if Start has already run it; otherwise the load begins here.
  Preload();
  // The load lives on through asyncOperation_. With the entry gone, a later action for the same
  // scene starts a fresh load instead of joining one that has been activated.
  BackgroundLoads().erase(scene_);
  parent->TriggerFinished();
  if (loadMode_ == LoadMode::Single) InputLocker::Clear();
  asyncOperation_->AllowActivation();
}

}  // namespace Drov
