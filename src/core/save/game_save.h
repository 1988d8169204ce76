#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/save/records/mission_stats.h"
#include "core/save/records/saved_list.h"
#include "core/save/records/serializable_checkpoints.h"
#include "core/save/records/serializable_element.h"
#include "core/save/records/serializable_minimap.h"
#include "core/save/records/serializable_room.h"

namespace Drov::inline SaveLoad {

/// Notes that a map has been entered.
struct MapStats {
  bool operator==(const MapStats&) const = default;

  std::string mapName;
};

/// The saved game. A text that is none reads as empty. A new field needs a line in
/// `codec/record_table.h` to be stored.
struct GameSave {
  /// Progress inside the level being played.
  ///
  /// The pointers are never empty, and a copy shares what they point to. The level adopts them and
  /// changes the records in place, which is how its rooms and checkpoints get saved.
  struct CurrentLevelData {
    /// The hero's cell at the last checkpoint.
    int XPos = 0;
    int YPos = 0;
    /// Counts from 0; -1 until a checkpoint is reached.
    int Room = -1;
    bool HasKey = false;
    bool HasSword = false;
    std::shared_ptr<RoomList> Rooms = std::make_shared<RoomList>();
    SerializableMinimap Minimap;
    std::shared_ptr<SerializableCheckpoints> Checkpoints =
        std::make_shared<SerializableCheckpoints>();
    SharedCheckpoint LastCheckpoint = std::make_shared<CheckpointStateSerializable>();
  };

  /// The save in memory. The reference stays good when the save is replaced.
  static GameSave& CurrentGame();
  static void SetCurrentGame(GameSave save) { CurrentGame() = std::move(save); }

  /// These two keep an entry that the map has already.
  void AddMap(SaveLoad::MapStats stats) { MapStats.AddUnique(std::move(stats)); }
  void AddMission(SaveLoad::MissionStats stats) { MissionStats.AddUnique(std::move(stats)); }
  /// These give the map's entry or none. Do not keep it: adding another moves it.
  const SaveLoad::MapStats* GetMap(std::string_view mapName) const;
  const SaveLoad::MissionStats* GetMission(std::string_view missionMap) const;
  SaveLoad::MissionStats* GetMission(std::string_view missionMap);

  /// How many pick-ups were collected in the map, whatever they are worth.
  int GetElementCount(std::string_view mapName) const;
  bool IsShrineUnlocked(const std::string& levelMap);

  /// The code of the map being played or last chosen; empty in a new game.
  std::string Map;
  bool MinimapOpened = false;
  SavedList<SaveLoad::MapStats> MapStats;
  SavedList<SaveLoad::MissionStats> MissionStats;
  SavedList<std::string> UnlockedShrines;
  SerializableElement Elements;
  CurrentLevelData LevelData;
  /// `SkillMap` values.
  SavedList<int> Skills;
  /// Seconds.
  float PlayTime = 0;
  bool GameComplete = false;
};

}  // namespace Drov::inline SaveLoad
