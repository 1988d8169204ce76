// What the level controller does once a map: reading it, and taking up the saved progress in it.

#include <fmt/format.h>

#include "core/assets/asset_bundle_manager.h"
#include "core/save/game_save.h"
#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "core/tiled/check_type.h"
#include "map/level/map_controller.h"
#include "map/level/map_properties.h"
#include "map/minimap/minimap_manager.h"
#include "map/missions/missions_manager.h"
#include "map/missions/missions_menu.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/screens/transitions/fading_screen.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline Map {
namespace {

using Globals = GameGlobalVariables;

/// Keeps what the level has achieved.
void ZeroCounters(MissionStats& stats) {
  // Passes the completed missions and the completed flag back in as they are, and clears the rest.
  stats.Update(stats.completedMissions, 0, 0, false, false, stats.completed, 0);
}

}  // namespace

/// Logs why, when the map cannot be played.
bool MapController::ReadMap() {
  // Cleared first and set again only after every step has succeeded, so a failed read leaves no
  // map marked as read. By then `tmxObject_` may already hold the refused map.
  mapRead_.clear();
  try {
    tmxObject_ = TMXParser::ReadTMX(AssetBundleManager::BundleOther.get(), "maps/" + currentMap_);
    if (tmxObject_.RoomTiles.empty()) return false;
    CheckMap();
    missionMenu_ = MissionsMenu::Load(currentMap_);
  } catch (const Engine::DataError& error) {
    Log.Error(error.what());
    return false;
  }
  mapRead_ = currentMap_;
  TOTAL_ROOMS_HORIZONTAL = tmxObject_.totalRoomsHorizontal;
  TOTAL_ROOMS_VERTICAL = tmxObject_.totalRoomsVertical;
  return true;
}

void MapController::CheckMap() const {
  try {
    // Run before the level uses anything of the map. InitialLoadMap dereferences the starting room
    // without a test and relies on this check for it.
    for (const auto& object : tmxObject_.MapElements) CheckNumbers(*object);
    if (!FindStartingRoom()) throw Engine::DataError("no room holds a hero start");
  } catch (const Engine::DataError& error) {
    // Thrown again only to put the map's name in front; ReadMap catches and logs it.
    throw Engine::DataError(fmt::format("Level map \"{}\": {}", currentMap_, error.what()));
  }
}

void MapController::AbandonLevel() {
  CancelRoomChange();
  // The world map has no other map to fall back on, so there only the room change is cancelled.
  if (!OnWorldMap()) BackToMap();
}

bool MapController::HasRoom(int room) const {
  if (room < 0 || room >= std::ssize(tmxObject_.RoomTiles)) return false;
  // A room is blank when its first tile is 0 and it holds no elements. The range test above has to
  // come first, as it guards the index.
  return tmxObject_.RoomTiles[room].front() != 0 ||
         !TMXParser::GetElementsFromRoom(room, tmxObject_).empty();
}

bool MapController::IsWall(int room, GridPosition cell) const {
  // Tiles are stored from the top row down, while `cell.y` counts up from the bottom. With 15
  // columns and 9 rows, cell (2, 0) is tile 8 * 15 + 2 = 122, and cell (0, 8) is tile 0. Nothing
  // is checked here: the caller must pass an existing room and a cell inside it.
  return tmxObject_.RoomTiles[room][(rows - 1 - cell.y) * columns + cell.x] == Layer::kWallTile;
}

std::optional<int> MapController::FindStartingRoom() const {
  // If several rooms hold a hero start, the lowest number wins.
  for (int room = 0; room < std::ssize(tmxObject_.RoomTiles); ++room) {
    for (const auto& object : TMXParser::GetElementsFromRoom(room, tmxObject_)) {
      if (CheckType::IsHeroType(object->gid)) return room;
    }
  }
  return std::nullopt;
}

void MapController::InitialLoadMap() {
  GameSave& save = GameSave::CurrentGame();
  currentMapIsShrine_ = false;
  Grid().SetStageClearTrigger(nullptr);
  // Has to precede LoadProgress, which needs to know whether the hero starts with the sword, and
  // LoadMissionStats, which needs the totals counted here.
  HandleMapElementsEvents();
  if (!OnWorldMap()) {
    FadingScreen::Instance()->SetScreenAlpha(1);
    LoadProgress(save);
    EnterStage(save);
    Hud().SetupStage();
  }
  Grid().ItemManager().Assemble(save.Elements);
  Globals::lastMap = currentMap_;
  // A negative room means that the save names none, so the level begins at the hero start.
  if (currentRoom_ < 0) currentRoom_ = startingRoom_ = *FindStartingRoom();

  // A run goes on when the level was loaded before, no checkpoint is to be restored and one has
  // been reached. Its statistics are then left as they stand. This has to follow LoadProgress,
  // which sets the checkpoint that is asked about.
  const bool runGoesOn = alreadyLoaded_ && !Globals::restoreCheckpoint && HasCheckpoint();
  if (!OnWorldMap() && !runGoesOn) LoadMissionStats(save);
  if (minimapManager_) {
    minimapManager_->Setup(currentMap_);
    minimapManager_->LoadElementsState(save.LevelData.Minimap);
  }
  if (!OnWorldMap()) ReadRoomTemplates();
}

void MapController::HandleMapElementsEvents() {
  totalElementsMission_ = totalEnemiesMission_ = 0;
  // The hero has the sword from the start unless the map holds one to be found.
  startWithSword_ = true;
  listSwitches_.clear();
  int mostMines = 0;
  for (int room = 0; room < std::ssize(tmxObject_.RoomTiles); ++room) {
    int mines = 0;
    for (const auto& object : TMXParser::GetElementsFromRoom(room, tmxObject_)) {
      const std::string& code = object->gid;
      if (CheckType::IsElementType(code)) ++totalElementsMission_;
      if (CheckType::IsEnemyType(code)) ++totalEnemiesMission_;
      if (CheckType::IsSwitchType(code)) listSwitches_.push_back(object);
      if (IsSword(*object)) startWithSword_ = false;
      // Counted room by room, since only one room is built at a time and the fullest one sets the
      // need.
      if (CheckType::IsLandMineType(code)) mostMines = std::max(mostMines, ++mines);
    }
  }
  constexpr int kSpareFireTiles = 20;
  // Each mine is allowed a full row and a full column of fire. With 3 mines in the fullest room of
  // 15 by 9 cells, that is 3 * 24 + 20 = 92 tiles.
  if (mostMines > 0) Grid().AddFireTilePool(mostMines * (columns + rows) + kSpareFireTiles);
}

void MapController::DropProgressThatDoesNotFit(GameSave& save) const {
  const GameSave::CurrentLevelData& level = save.LevelData;
  const GridPosition cell(level.XPos, level.YPos);
  // A negative room is no checkpoint at all, so there is nothing to drop. The order of the tests
  // matters: IsWall indexes the tiles and needs a valid room and cell.
  if (level.Room < 0 || (HasRoom(level.Room) && IsInsideRoom(cell) && !IsWall(level.Room, cell))) {
    return;
  }
  Log.Error("The saved checkpoint (room {}, cell {}, {}) does not fit map \"{}\"; starting over.",
            level.Room, cell.x, cell.y, currentMap_);
  // Comes after the log line, because `level` refers to this same data.
  save.LevelData = {};
}

/// The lists are shared from here on: changing them is what changes the save.
void MapController::LoadProgress(GameSave& save) {
  // Comes first, as it may reset the level data that everything below reads.
  DropProgressThatDoesNotFit(save);
  const GameSave::CurrentLevelData& level = save.LevelData;
  Grid().SetRooms(level.Rooms);
  RecallCompletedSwitches();
  checkpoints_ = level.Checkpoints;
  lastCheckpoint_ = level.LastCheckpoint;
  if (level.HasKey) Grid().AddKey();
  if (level.HasSword || startWithSword_) Grid().AddSword();
  // May be negative; InitialLoadMap then replaces it with the room of the hero start.
  currentRoom_ = startingRoom_ = level.Room;
}

void MapController::EnterStage(GameSave& save) {
  const std::optional<Properties>& properties = tmxObject_.MapObject.properties;
  currentMapIsShrine_ = properties && IsTrue(properties->shrine);
  // Shrines are not added to the save's maps. Their pack is opened for the first shrine and used
  // again while it stays open.
  if (!currentMapIsShrine_) {
    save.AddMap({currentMap_});
  } else if (!AssetBundleManager::BundleShrines) {
    AssetBundleManager::BundleShrines = AssetBundleManager::Open("shrines");
  }
}

void MapController::LoadMissionStats(GameSave& save) {
  MissionsManager& missions = MissionsManager::Instance();
  missions.Reset();
  // The totals and goals go in after the reset and before the stored statistics are applied.
  UpdateMissions();

  save.AddMission(MissionStats(currentMap_));
  MissionStats& stats = *save.GetMission(currentMap_);
  Globals::mapCompleted = stats.completed;
  // Without a checkpoint the run counts from zero; with one it carries on from the stored
  // counters.
  if (!HasCheckpoint()) ZeroCounters(stats);
  missions.Update(stats);
  // The copy is written into this level's statistics at the next door, checkpoint or not.
  missions.UpdateCheckpoint();
}

void MapController::UpdateMissions() {
  MissionsManager& missions = MissionsManager::Instance();
  missions.TotalElements = totalElementsMission_;
  missions.TotalEnemies = totalEnemiesMission_;
  // The totals are set for every level, but limits and goals only for one that has missions and is
  // no shrine.
  if (!missionMenu_ || currentMapIsShrine_) return;

  missions.MaxTime = missionMenu_->MaxTime();
  missions.MaxMoves = missionMenu_->MaxMoves();
  // Finishing the level is a goal wherever there is a mission menu, besides those the menu lists.
  missions.Set(Missions::COMPLETED, false);
  for (const Missions goal : missionMenu_->MissionMenu()) missions.Set(goal, false);
}

}  // namespace Drov::inline Map
