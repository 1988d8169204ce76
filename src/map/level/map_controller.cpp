/*
 * Loads a map and builds its current room. `LoadMap` clears the old room and then goes straight on
 * or reads the save first. Both ways meet in `StartMapLoading`, which settles the room, builds it
 * and leaves the fade-in to a delayed routine. A map that cannot be read, or a room with bad data,
 * ends in `AbandonLevel`. Flags in `GameGlobalVariables` carry the reason for a load across the
 * callbacks, while `alreadyLoaded_` and `lastMap` decide how much is set up again.
 */
#include "map/level/map_controller.h"

#include "core/assets/asset_bundle_manager.h"
#include "core/save/game_save.h"
#include "core/save/play_time_manager.h"
#include "core/save/save_load_manager.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/shortcuts.h"
#include "core/scenes/stage_controller.h"
#include "core/settings/game_global_variables.h"
#include "core/tiled/tmx_parser.h"
#include "core/time/game_time.h"
#include "core/utils/level_layer_arranger.h"
#include "enemies/bosses/frame/summoned_objects.h"
#include "enemies/common/enemy_behaviour.h"
#include "enemies/path/path_node.h"
#include "enemies/roster/enemies_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/pack.h"
#include "map/minimap/minimap_manager.h"
#include "map/missions/missions_manager.h"
#include "map/missions/missions_menu.h"
#include "presentation/developer/hack_manager.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/hud/hud_tips.h"
#include "presentation/input/input_locker.h"
#include "presentation/input/input_manager.h"
#include "presentation/screens/director/director.h"
#include "presentation/screens/transitions/fading_screen.h"
#include "presentation/screens/transitions/loading_screen.h"
#include "presentation/sound/sound_manager.h"
#include "turn/cycle/turn_manager.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Map {
namespace {

using Engine::Object;
using Globals = GameGlobalVariables;

// Seconds between the finished room and the start of the fade.
constexpr float kLoadFinishDelay = 0.5f;
constexpr float kFadeInSpeed = 0.5f;

}  // namespace

void MapController::Describe(Engine::Fields<MapController>& fields) {
  fields.Add("easeRoomTransition", &MapController::easeRoomTransition_)
      .Add("timeDelay", &MapController::timeDelay_)
      .Add("timeTransition", &MapController::timeTransition_)
      .Add("wrongWaySFX", &MapController::wrongWaySFX_)
      .Add("backgroundSprite", &MapController::backgroundSprite_)
      .Add("roomsPool", &MapController::roomsPool_)
      .Add("minimapManager", &MapController::minimapManager_)
      .Add("blockPrefab", &MapController::blockPrefab_)
      .Action("Restart", &MapController::Restart)
      .Action("RetryCheckpoint", &MapController::RetryCheckpoint)
      .Action("RestartAll", &MapController::RestartAll)
      .Action("BackToMap", &MapController::BackToMap);
}

// The records exist from the start, so code that runs before the first checkpoint finds an empty
// one and not null.
MapController::MapController()
    : checkpoints_(std::make_shared<SerializableCheckpoints>()),
      lastCheckpoint_(std::make_shared<CheckpointStateSerializable>()),
      hackManager_(std::make_unique<Drov::HackManager>()) {}

// Defined here, where `HackManager` is a complete type, which a `unique_ptr` needs to delete it.
MapController::~MapController() = default;

void MapController::Awake() {
  Singleton::Awake();
  AddEmptyNodes();
  SetMap(GameManager::Instance()->StageController()->Map);

  levelObjectsTransform_ = Engine::World::FindNamed("LevelObjects");
  transformEnemies_ = Object::Create("Enemies", levelObjectsTransform_);
  transformObjects_ = Object::Create("Objects", levelObjectsTransform_);
  transformMap_ = Object::Create("Map", levelObjectsTransform_);
  transformObjects_->Add<LevelLayerArranger>()->UseYOffset(Globals::yMap);
}

void MapController::Start() {
  // During the intro animation the input locks stay as they are.
  if (!Globals::playingIntroAnim) InputLocker::Clear();
  Hud().ClearHUD();
  if (!OnWorldMap()) {
    // Every map that the game comes with has a pack; one that stands in for it brings no art.
    const std::string map = TMXParser::MapEntry(currentMap_);
    const Engine::Pack* other = AssetBundleManager::BundleOther.get();
    // True only when the shared pack is open, holds this map and nothing overrides it.
    const bool expected = other && other->Contains(map) && !Engine::Assets::IsOverridden(map);
    AssetBundleManager::BundleCurrentMap = AssetBundleManager::Open(currentMap_, expected);
  }
  LoadMap(false);
}

void MapController::Update() {
  if (!Globals::isPaused) hackManager_->RunUpdate();
  if (RunClockGoes()) MissionsManager::Instance().Time += Engine::Time::Delta();
}

// Counts only time in which the hero can act or a turn plays out. Pauses, loading, victory, the
// world map, overlays and room changes stop the clock.
bool MapController::RunClockGoes() const {
  if (Globals::isPaused || Globals::loading || Globals::onVictory || OnWorldMap()) return false;
  if (Director::Overlay() || enteringRoom_ || !transitionEnded_) return false;
  // The input is held through parts of a turn too, while an enemy strikes or a mine goes off.
  const TurnManager* turns = TurnManager::Instance();
  return (turns && turns->IsTurnRunning()) || !InputLocker::Locked();
}

void MapController::SetMap(const std::string& map) {
  // Compared with `lastMap` and not `currentMap_`, so passing the current name again can still
  // restart the hero.
  if (Globals::lastMap != map && Hero()) Hero()->Restart();
  currentMap_ = map;
}

void MapController::LoadMap(const std::string& mapParam, int roomParam) {
  // An empty name keeps the current map and changes only the room.
  if (!mapParam.empty()) SetMap(mapParam);
  currentRoom_ = roomParam;
  LoadMap(false);
}

void MapController::LoadMap(bool loadSave) {
  InitialClear();
  Globals::loading = true;
  // A map loaded before skips the save unless the caller asks for it, as `ResetLevelInfo` does.
  if (alreadyLoaded_ && !loadSave) return StartMapLoading();

  // Stays silent until `OnLoadFinishCoroutine` unmutes it.
  if (!OnWorldMap()) SoundManager::Instance()->Mute();
  SaveLoadManager::Instance()->Load(
      [this](const GameSave& save) { CheckSaveGameAndLoadMap(save); });
}

/// The map is read first: a level that cannot be played must not cost the save its level record.
void MapController::CheckSaveGameAndLoadMap(GameSave save) {
  // `save` is moved from here, so the checks below ask `CurrentGame`.
  GameSave::SetCurrentGame(std::move(save));
  if (!ReadMap()) return AbandonLevel();
  // A save made on another map needs a new level record first, and loading goes on in its
  // callback.
  if (OnWorldMap() || GameSave::CurrentGame().Map == currentMap_) return StartMapLoading();
  SaveLoadManager::Instance()->NewLevelData({this, [this] { StartMapLoading(); }}, currentMap_);
}

void MapController::StartMapLoading() {
  // After a read of the save the map is in memory already. The direct way from `LoadMap` can
  // arrive here with a map not yet read.
  if (mapRead_ != currentMap_ && !ReadMap()) return AbandonLevel();

  // `LoadMap` takes room numbers one above the index used from here on: 3 becomes 2.
  --currentRoom_;
  Globals::onVictory = false;
  if (alreadyLoaded_ && Globals::restoreCheckpoint) RestoreFromCheckpoint();
  // Runs on the first load, on a change of map, and after `ResetLevelInfo` has emptied `lastMap`.
  if (Globals::lastMap != currentMap_ || !alreadyLoaded_) InitialLoadMap();
  if (!HasRoom(currentRoom_)) currentRoom_ = startingRoom_;

  try {
    BuildRoom();
  } catch (const Engine::DataError& error) {
    // Bad room data costs only this level: it is logged and the level abandoned, while other
    // exceptions pass through.
    Log.Error(error.what());
    return AbandonLevel();
  }
  FinishMapLoading();
}

MinimapManager* MapController::MinimapManager() const { return minimapManager_; }

void MapController::BuildRoom() {
  GameManager::Instance()->RemoveInteractionDialogs();
  Hud().TipsController()->HideCheckPointTip();
  if (minimapManager_) minimapManager_->RevealRoom(currentRoom_);
  LoadResources();
  GenerateRoom();
  UpdateRoom();
  Grid().VerifyDoors();
  Grid().SetTurretsReady(true);
  // Set only after the steps that can throw, so a first load that fails still counts as not
  // loaded.
  alreadyLoaded_ = true;
  if (Hero()) Hero()->UpdateWalkTrail();
}

void MapController::FinishMapLoading() {
  Grid().SetupStartTrigger();
  // `exchange` clears the flag while reading it, so the camera is set back by the room change's
  // slide once and not again on the next load.
  if (std::exchange(movableRoom_, false)) {
    Object* camera = Engine::Camera::Main()->Self();
    camera->SetPosition(camera->Position() - RoomChangeSlide());
  } else {
    ShowDialog();
  }
  enteringRoom_ = false;
  // Left set, it would make the next load restore the checkpoint too.
  Globals::restoreCheckpoint = false;
  Globals::playingShrineAnim = false;
  alreadyCompletedMissions_ = MissionsManager::Instance().completedMissions;
  EnemiesManager::Instance()->RefreshEnemies();

  const auto arrangers = Engine::World::FindAll<LevelLayerArranger>();
  levelLayerArrangers_.assign(arrangers.begin(), arrangers.end());
  if (!PlayTimeManager::Instance()) Object::Create("Playtime")->Add<PlayTimeManager>();
  Hud().Setup();
  hackManager_->RefreshHacks();

  // A new load within the delay would otherwise leave two finishing routines running.
  loadFinish_.Stop();
  loadFinish_ = StartRoutine(OnLoadFinishCoroutine());
}

Engine::Routine MapController::OnLoadFinishCoroutine() {
  co_await Engine::Seconds(kLoadFinishDelay);
  SoundManager::Instance()->Unmute();
  PlayThemeSound();
  SortLevelLayer();
  InputManager::Instance()->ResetCompleteTouch();
  OnLoadFinish.Raise();
  if (auto* screen = LoadingScreen::Instance()) screen->Hide();
  FadingScreen::Instance()->FadeOut(true, kFadeInSpeed, {});
  // During the intro `loading` stays set, which also keeps the run clock still.
  if (!Globals::playingIntroAnim) Globals::loading = false;
}

void MapController::SortLevelLayer() {
  for (LevelLayerArranger* arranger : levelLayerArrangers_) {
    // The list dates from before the delay, so an arranger may be gone by now.
    if (arranger) arranger->SortOrder();
  }
}

/// Takes what a boss has put into the room off the grid, which would destroy it.
static void ClearSummonerPools() {
  for (const PoolMap key : {PoolMap::LAND_MINE, PoolMap::TURRET, PoolMap::BOSS_SWITCH}) {
    DismissSummoned(key);
  }
}

void MapController::InitialClear() {
  GameTime::ResetTimeScale();
  if (Globals::returnToMap) FadingScreen::Instance()->SetScreenAlpha(1);
  Grid().ResetStartTrigger();
  Clear();
  SoundManager::Instance()->ClearSpecificSound();
  // Must follow `Clear`, which still asks for the boss fight to decide whether summoned objects
  // are dismissed.
  Grid().SetOnBossFight(false);
}

void MapController::Clear() {
  InteractionsManager::ClearEffects();
  Engine::Scheduler::Kill("FadeSprite");
  for (EnemyBehaviour* enemy : Grid().AllEnemies()) enemy->ClearHealthCounter();
  if (currentPrefabLevel_) {
    // The room's prefab is not destroyed but switched off and parked under the pool.
    currentPrefabLevel_->SetActive(false);
    currentPrefabLevel_->SetParent(roomsPool_);
  }
  positionTriggers_.clear();
  if (Grid().OnBossFight()) ClearSummonerPools();
  Grid().Clear();
  // The member is emptied before the loop, so nothing that happens during a destroy can change the
  // list being walked.
  for (Object* object : std::exchange(offGridObjects_, {})) {
    if (object) object->Destroy();
  }
  if (Hero()) Hero()->Clear();
}

}  // namespace Drov::inline Map
