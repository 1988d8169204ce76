// Trying again, from the last checkpoint or from the start, and giving up.

#include "core/save/game_save.h"
#include "core/save/save_load_manager.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/level_manager.h"
#include "core/scenes/scene_field.h"
#include "core/scenes/shortcuts.h"
#include "core/scenes/stage_controller.h"
#include "core/settings/game_global_variables.h"
#include "map/camera/camera_controller.h"
#include "map/camera/letterbox_manager.h"
#include "map/level/map_controller.h"
#include "map/missions/missions_manager.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/hud/hud_tips.h"
#include "presentation/input/input_locker.h"
#include "presentation/screens/director/director.h"
#include "presentation/screens/transitions/fading_screen.h"
#include "presentation/sound/sound_manager.h"
#include "turn/cycle/turn_manager.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Map {

using Globals = GameGlobalVariables;

// The flag makes `StartMapLoading` call `RestoreFromCheckpoint` once the map is loaded again.
void MapController::RetryCheckpoint() {
  Globals::restoreCheckpoint = true;
  Restart(false);
}

// Forgets rooms, secret areas and checkpoint before asking for a new level record. The restart
// waits for that record, because it reads the save again.
void MapController::RestartAll() {
  Globals::restoreCheckpoint = false;
  Globals::restarted = true;
  Grid().Rooms().clear();
  Grid().GetSecretAreaStates().clear();
  ForgetCheckpoint();
  SaveLoadManager::Instance()->NewLevelData({this, [this] { Restart(false); }});
}

// Takes down what is running in the room, then goes one of three ways. With `deleteFiles` the
// reload waits until the save is deleted, without a stored room the level starts over, and
// otherwise the hero is reset and the map reloaded.
void MapController::Restart(bool deleteFiles) {
  Director::HideOverlay();
  // Opaque at once, which hides the teardown below.
  FadingScreen::Instance()->SetScreenAlpha(1);
  TurnManager::Instance()->Clear();
  // The room lasts until the save has been read. Its enemies must not go on without a hero.
  for (const ObjectRecord& enemy : Grid().GetEnemies()) {
    if (enemy->instance) enemy->instance->DestroyNow();
  }
  Hud().ClearHUD();
  LetterboxManager::Instance()->Clear();
  Grid().HandleResetTriggers();
  CancelRoomChange();
  Grid().StopBlockInteraction();
  Grid().SetWillInteractWithTrigger(false);
  GameManager::Instance()->SetInteractingWithTrigger(false);
  goAnimationPlayed_ = false;
  spawningHero_ = true;
  InputLocker::Clear();
  // Also stops the run clock and the hacks in `MapController::Update`.
  Globals::isPaused = true;

  if (deleteFiles) {
    SaveLoadManager::Instance()->DeleteSave({this, [this] { ResetLevelInfo(); }});
    return ResetLevel();
  }
  // A negative room means there is nothing to resume. `restarted` then keeps
  // `RestoreFromCheckpoint` from placing the hero on the stored cell.
  if (GameSave::CurrentGame().LevelData.Room < 0) {
    Globals::restarted = true;
    ResetLevel();
  }
  // Asked again, because `ResetLevel` above destroys the hero.
  if (Hero()) Hero()->Restart();
  ResetLevelInfo();
}

void MapController::ForgetCheckpoint() {
  // Leaves an empty record and not null, so `UpdateSaveGame` can read its cell without a check.
  lastCheckpoint_ = std::make_shared<CheckpointStateSerializable>();
}

void MapController::ResetLevel() {
  currentRoom_ = 0;
  ForgetCheckpoint();
  doorsOpen_.clear();
  Grid().ItemManager().Clear();
  if (Hero()) Hero()->Self()->DestroyNow();
  Hud().SetLives(Globals::maxHealth);
}

void MapController::ResetLevelInfo() {
  // Must come before `lastMap` is reset: with that empty, `SetMap` would see a change of map and
  // restart the hero.
  SetMap(currentMap_);
  MissionsManager::Instance().Update(MissionsManager::GetCheckpointStats(currentMap_));
  LevelHolder().LevelFinish = false;
  GameManager::Instance()->SetInteractingWithTrigger(false);
  Grid().SetDoorsLockedCombat(false);
  Grid().RemoveKey();
  Grid().RemoveSword();
  Hud().HideBossLife();
  Hud().TipsController()->HideAllTips();
  Globals::lastMap.reset();  // The map is read again.
  Globals::attackDelay = 0;
  // Forgotten, so that a later stop cannot put the camera back where the old shake began.
  CameraController::Instance()->ResetShakeTweener();
  // `true` sends even a map that is already loaded through the save.
  LoadMap(true);
  spawningHero_ = false;
}

void MapController::BackToMap() {
  Log.Debug("[LOADING] Returning to WorldMap...");
  // `InitialClear` reads this flag and makes the screen opaque for the next load.
  Globals::returnToMap = true;
  Director::HideOverlay();
  GameManager::Instance()->StageController()->ChangeLevel(SceneMap::WORLD_MAP, true);
  SoundManager::Instance()->ClearSounds();
}

}  // namespace Drov::inline Map
