#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/entities/object_properties.h"
#include "core/framework/singleton.h"
#include "core/save/records/serializable_checkpoints.h"
#include "core/tiled/tmx_parser.h"
#include "engine/base/event.h"
#include "engine/scene/template.h"
#include "engine/time/tween.h"
#include "map/missions/missions.h"
#include "presentation/sound/audio_room.h"

namespace Drov {

class AbstractPositionTrigger;
class BaseEntity;
class HackManager;
class MissionsMenu;
inline namespace Enemy {
struct PathNode;
}
inline namespace SaveLoad {
struct GameSave;
}
inline namespace Sound {
class SoundMapManager;
}
inline namespace Utils {
class LevelLayerArranger;
}

inline namespace Map {

class MinimapManager;
class RoomManager;

/// The level controller: loads the map, builds one room at a time, and takes the hero from room to
/// room and back to a checkpoint. The world map is a level too.
class MapController : public Singleton<MapController> {
 public:
  /// A room's size in cells. The world map is one room of a size of its own.
  static inline int columns = 15;
  static inline int rows = 9;
  /// Of the map read last.
  static inline int TOTAL_ROOMS_HORIZONTAL = 0;
  static inline int TOTAL_ROOMS_VERTICAL = 0;
  static constexpr Engine::Vec2 FIXED_MAP_OFFSET{-7, 4};

  static inline Engine::Event<> OnPlayerSpawn;
  /// Half a second after every room's load.
  static inline Engine::Event<> OnLoadFinish;
  /// The camera has come to rest in the next room.
  static inline Engine::Event<> AfterFinishBackTransition;
  /// After the Zevezi has been handed to the save.
  static inline Engine::Event<> OnCollectZevezi;

  static constexpr ZorLog<MapController> Log{};

  static void Describe(Engine::Fields<MapController>& fields);
  static bool IsInsideRoom(GridPosition cell) {
    return cell >= GridPosition::zero && cell <= GridPosition(columns - 1, rows - 1);
  }

  MapController();
  ~MapController() override;

  void Awake() override;
  void Start() override;
  void Update() override;

  Drov::HackManager& HackManager() const { return *hackManager_; }

  // The map (level/map_controller.cpp, level/map_reading.cpp)

  const std::string& CurrentMap() const { return currentMap_; }
  void SetMap(const std::string& map);
  bool CurrentMapIsShrine() const { return currentMapIsShrine_; }
  /// Counts from 0, row by row from the top left.
  int CurrentRoom() const { return currentRoom_; }
  void SetRoom(int room) { currentRoom_ = room; }
  /// False for a number beyond the map, and for a blank room within it.
  bool HasRoom(int room) const;
  /// The map's code and the room's number from 1, as in "00101".
  const std::string& RoomLevel() const { return roomLevel_; }
  /// Every switch of the map.
  const ObjectList& ListSwitches() const { return listSwitches_; }
  /// Null on the world map.
  Map::MinimapManager* MinimapManager() const;
  /// Null for a level without missions.
  const MissionsMenu* MissionMenu() const { return missionMenu_.get(); }
  /// Those of earlier runs.
  Missions AlreadyCompletedMissions() const { return alreadyCompletedMissions_; }
  /// The run's clock goes while the room is the player's: while they may move, and while their move
  /// plays out. It stands still while the level loads, the rooms change, a screen is open
  /// (dialogue, the "Go" banner, the pause) or a scripted scene holds the input, and after victory.
  bool RunClockGoes() const;

  /// Loads the current room. A map that cannot be played is logged, and left for the world map.
  void LoadMap(bool loadSave);
  /// An empty `mapParam` keeps the map; `roomParam` counts from 1.
  void LoadMap(const std::string& mapParam, int roomParam);

  // The room's art and music (rooms/room_resources.cpp)

  /// Both are null in a room without art.
  Engine::Object* CurrentPrefabLevel() const { return currentPrefabLevel_; }
  RoomManager* CurrentRoomScript() const;
  Sound::SoundMapManager* SoundMapManager() const;
  const AudioRoom& CurrentAudioRoom() const { return currentAudioRoom_; }
  /// From the map's own pack; empty when it is missing.
  static Engine::Template LoadAsset(const std::string& path);
  void PlayThemeSound();
  void PlayEnvironmentalSound();
  void SortLevelLayer();

  // Building the room (rooms/room_build.cpp, rooms/room_restore.cpp)

  /// The parents of the enemies, and of every other map object.
  Engine::Object* TransformEnemies() const { return transformEnemies_; }
  Engine::Object* TransformObjects() const { return transformObjects_; }
  void SetElementParent(std::string_view type, Engine::Object* element);
  void AddBlockTile(int x, int y);
  void RemoveBlockTile(int x, int y);
  /// The hero takes over the record of `entity`, which may be null.
  void SpawnPlayer(const Engine::Template& hero, GridPosition pos, BaseEntity* entity);
  /// On the world map: the node of the level played last, if it has one.
  std::optional<GridPosition> LastBlipPosition() const { return lastBlipPosition_; }

  // The path grid (rooms/path_grid.cpp)

  /// By column, then row. A node keeps its address as long as the scene lasts.
  std::vector<std::vector<PathNode>>& CurrentRoomTiles() { return currentRoomTiles_; }
  PathNode& Tile(GridPosition cell);
  /// Clockwise, beginning with the direction of the hero's last move.
  std::vector<PathNode*> GetNeighbours(const PathNode& node);
  /// Lets one path search run at a time.
  bool FindingPath() const { return findingPath_; }
  void SetFindingPath(bool finding) { findingPath_ = finding; }

  // During a turn (level/turn_hooks.cpp)

  void FinishTurn();
  /// No enemy is attacking the hero or about to.
  bool AllEnemiesFinishedTurn() const;
  void WrongWay();
  void RegisterPositionTrigger(AbstractPositionTrigger* trigger);
  /// Before the hero's move, and after it.
  void UpdatePositionTriggers();
  void ResolvePositionTriggers();
  /// The door of that id is built open from now on.
  void DoorOpened(const std::string& id);
  const std::vector<std::string>& DoorsOpen() const { return doorsOpen_; }
  bool IsDoorOpened(const std::optional<std::string>& id) const;
  /// Shows that the key doors will open.
  void UnlockDoors();

  // Changing rooms (rooms/room_change.cpp)

  /// `roomParam` counts from 1; `currentPos` is the hero's cell.
  void ChangingRoom(const std::string& mapParam, int roomParam, GridPosition currentPos,
                    GridPosition doorPos);
  /// For the black overlay, once it is opaque.
  void StartBackTransition();
  /// From the step through the door until the next room is built.
  bool EnteringRoom() const { return enteringRoom_; }
  /// False from the step through the door until the camera rests again.
  bool TransitionEnded() const { return transitionEnded_; }
  Engine::Ease EaseRoomTransition() const { return easeRoomTransition_; }
  float TimeDelay() const { return timeDelay_; }
  float TimeTransition() const { return timeTransition_; }

  void ShowDialog();
  /// Hands the room to the player, after the "Go" banner if the run has just begun.
  void DialogEnded();
  void ReleasePlayer();

  // Checkpoints, saving and restarting (checkpoints/level_saving.cpp, checkpoints/restart.cpp)

  /// The saved game's own list.
  SerializableCheckpoints& Checkpoints() const { return *checkpoints_; }
  /// Its state is `None` until one is reached.
  const CheckpointStateSerializable& LastCheckpoint() const { return *lastCheckpoint_; }
  bool HasCheckpoint() const { return lastCheckpoint_->State != CheckpointState::None; }
  void SetLastCheckpoint(SharedCheckpoint checkpoint) { lastCheckpoint_ = std::move(checkpoint); }
  void UpdateSaveGame();
  /// Stores the Zevezis and the statistics, leaving the stored checkpoint as it is.
  void ElementPicked(int value);
  void OnZeveziChange() { OnCollectZevezi.Raise(); }
  void LoadSkills(const GameSave& save);

  /// Rebuilds the level from the stored save.
  void Restart(bool deleteFiles);
  void RetryCheckpoint();
  /// From the very beginning, forgetting the checkpoints.
  void RestartAll();
  void BackToMap();

 private:
  // Loading
  void CheckSaveGameAndLoadMap(GameSave save);
  void StartMapLoading();
  void BuildRoom();
  void FinishMapLoading();
  Engine::Routine OnLoadFinishCoroutine();
  void InitialClear();
  void Clear();

  // Once a map
  bool ReadMap();
  void CheckMap() const;
  void AbandonLevel();
  void InitialLoadMap();
  void ReadRoomTemplates() const;
  void HandleMapElementsEvents();
  void DropProgressThatDoesNotFit(GameSave& save) const;
  void LoadProgress(GameSave& save);
  /// Works out from the snapshots which doors switches have opened.
  void RecallCompletedSwitches();
  void EnterStage(GameSave& save);
  void LoadMissionStats(GameSave& save);
  void UpdateMissions();
  std::optional<int> FindStartingRoom() const;

  // The room's resources
  std::string RoomName(int roomNumber) const;
  void LoadResources();
  void LoadAudioMap();

  // The room's objects
  void GenerateRoom();
  void AddWalls();
  void InstantiateBlockTile(int x, int y);
  void AddElements();
  void AddElement(const std::shared_ptr<const ObjectMap>& object);
  GridPosition CellOf(const ObjectMap& object) const;
  /// False for what does not belong on the grid.
  bool RegisterElement(const ObjectRecord& record);
  void RegisterDoor(const ObjectRecord& record);
  void AddEmptyNodes();
  void UpdateRoom();
  bool IsWall(int room, GridPosition cell) const;

  // Changing rooms
  /// How far the camera goes on each side of the black: towards the door, and on into the room.
  Engine::Vec2 RoomChangeSlide() const { return enteredDoorDirection_.ToVector() * -2; }
  Engine::Tween SlideCamera(float delay) const;
  void FinishedTransition(const std::string& mapParam, int roomParam, GridPosition currentPos);
  void RepositionPlayer(GridPosition currentPos);
  void FinishedBackTransition();
  void CancelRoomChange();

  // Restarting
  static void AfterLoadOnElementPick(GameSave save);
  void RestoreFromCheckpoint();
  void ForgetCheckpoint();
  void ResetLevel();
  void ResetLevelInfo();

  // Data
  Engine::Ease easeRoomTransition_ = Engine::Ease::InOutSine;
  float timeDelay_ = 0.1f;
  float timeTransition_ = 0.2f;
  SoundClip wrongWaySFX_;
  Engine::Handle<Engine::Object> backgroundSprite_;
  Engine::Handle<Engine::Object> roomsPool_;
  Engine::Template blockPrefab_;
  Engine::Handle<Map::MinimapManager> minimapManager_;

  // The scene
  Engine::Handle<Engine::Object> levelObjectsTransform_;
  Engine::Handle<Engine::Object> transformEnemies_;
  Engine::Handle<Engine::Object> transformObjects_;
  Engine::Handle<Engine::Object> transformMap_;
  std::vector<Engine::Handle<LevelLayerArranger>> levelLayerArrangers_;
  Engine::RoutineHandle loadFinish_;

  // The map
  std::string currentMap_;
  /// The map that `tmxObject_` was read from.
  std::string mapRead_;
  TMXParser::TMXObject tmxObject_;
  ObjectList listSwitches_;
  int totalElementsMission_ = 0;
  int totalEnemiesMission_ = 0;
  bool currentMapIsShrine_ = false;
  bool startWithSword_ = true;
  std::unique_ptr<MissionsMenu> missionMenu_;
  std::optional<GridPosition> lastBlipPosition_;

  // The run
  bool alreadyLoaded_ = false;
  bool goAnimationPlayed_ = false;
  /// A restart is under way: the room's build replaces the hero.
  bool spawningHero_ = false;
  int startingRoom_ = 0;
  Missions alreadyCompletedMissions_ = Missions::NONE;
  std::vector<std::string> doorsOpen_;
  std::shared_ptr<SerializableCheckpoints> checkpoints_;
  SharedCheckpoint lastCheckpoint_;

  // The room
  int currentRoom_ = 0;
  std::string roomLevel_;
  Engine::Handle<Engine::Object> currentPrefabLevel_;
  Engine::Handle<Engine::Object> soundMap_;
  AudioRoom currentAudioRoom_;
  /// What the build made but the grid does not know of, and so will not destroy.
  std::vector<Engine::Handle<Engine::Object>> offGridObjects_;
  std::vector<std::vector<PathNode>> currentRoomTiles_;
  bool findingPath_ = false;
  std::vector<Engine::Handle<AbstractPositionTrigger>> positionTriggers_;

  // The room change
  bool enteringRoom_ = false;
  bool transitionEnded_ = true;
  /// The next load has to set the camera off for its slide into the room.
  bool movableRoom_ = false;
  /// The door has placed the hero, so a hero start must not.
  bool repositionPlayer_ = false;
  /// From the door towards the hero.
  GridPosition enteredDoorDirection_;
  Engine::Tween backTransition_;

  std::unique_ptr<Drov::HackManager> hackManager_;
};

}  // namespace Map
}  // namespace Drov
