#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/entities/object_properties.h"
#include "core/framework/singleton.h"
#include "core/pools/pool_map.h"
#include "core/save/records/serializable_checkpoints.h"
#include "core/save/records/serializable_room.h"
#include "core/save/records/visit_states.h"
#include "engine/base/event.h"
#include "engine/scene/template.h"
#include "presentation/sound/sound_clip.h"
#include "turn/collectibles/items_manager.h"

namespace Engine {
class ParticleSystem;
}

namespace Drov {

class BaseEntity;
class InteractionTriggerManager;
class PopupTriggerAction;
inline namespace Element {
class BlockBreakable;
class BlockMovable;
class CheckpointElement;
class LandMineBehaviour;
class SimpleSwitchBehaviour;
class TurretBehaviour;
}  // namespace Element
inline namespace Enemy {
class EnemyBehaviour;
}
inline namespace SaveLoad {
struct MissionStats;
}

/// In the order they were added.
using RecordList = std::vector<ObjectRecord>;

/// The component of the record's live object; null when that is gone or has none.
template <class T>
T* ComponentOf(const ObjectProperties& record) {
  return record.instance ? record.instance->Get<T>() : nullptr;
}

inline namespace Map {

/// The room's grid, its registries, and the rules that need to see the whole room.
class InteractionsManager : public Singleton<InteractionsManager> {
 public:
  /// The occupied cells along a row or a column, nearest first.
  using Line = std::vector<const RecordList*>;
  /// In the order they were added.
  template <class T>
  using Registry = std::vector<Engine::Handle<T>>;
  /// A door's `id`. Having none is not the same as having an empty one.
  using DoorId = std::optional<std::string>;

  /// The last enemy that counts has died.
  static inline Engine::Event<> OnEnemiesKilled;
  static inline Engine::Event<> OnAllMinesExploded;
  /// One group of plain switches is complete.
  static inline Engine::Event<> OnAllSwitchesActivated;
  /// Gives the shrine's map code.
  static inline Engine::Event<const std::string&> OnFinishShrine;

  static void Describe(Engine::Fields<InteractionsManager>& fields);

  void Awake() override;

  // The grid (grid/interactions_manager.cpp)

  /// Destroys everything on the grid but the hero, and empties the room's registries.
  void Clear();
  /// The object added last decides whether paths lead through the cell.
  void AddObject(ObjectRecord obj, int x, int y);
  void RemoveObject(ObjectRecord obj);
  void MoveObject(ObjectRecord obj, GridPosition newPosition);
  /// By column, then row.
  const std::vector<std::vector<RecordList>>& GetObjects() const { return objectProperties_; }
  /// Empty for a cell outside the room.
  const RecordList& ObjectsAt(GridPosition cell) const;
  /// Hides the cell's movable and breakable blocks and carts, and its wall when the room build
  /// clears the cell under a door or a switch. A removal, the scripted clearing of a path, also
  /// takes the blocks off the grid and opens the cell to paths; it leaves walls, and the blocking
  /// that scripts add, in place.
  void DeactivateBlock(int x, int y, bool removeFromProperties);
  /// Passes a door or picks up a collectible. Always 0: the hero does not slide.
  int Interact(const ObjectProperties& lastObjectFound, GridPosition currentPos);

  // Looking along a line (grid/grid_queries.cpp)

  /// From the neighbour of `from` to the room's edge; empty for anything but the four directions.
  Line GetObjectsToDirection(GridPosition from, GridPosition direction) const;
  /// Null when there is none up to the room's edge.
  ObjectRecord GetNextObstacleToDirection(
      GridPosition direction, GridPosition fromPosition, bool includeLowWall,
      std::span<const GridPosition> excludingPositions = {}) const;
  static bool IsActiveObstacle(const ObjectProperties& obj);
  static bool IsValidObstacleEntity(const ObjectProperties& obj, bool includeLowWall,
                                    std::span<const GridPosition> excludingPositions = {});
  /// Strictly between two cells of one row or column. Low walls do not count.
  bool HasObstacleBetweenTarget(GridPosition fromPosition, GridPosition toPosition) const;

  // Enemies (grid/enemy_registry.cpp)

  void AddEnemy(ObjectRecord obj) { enemiesProperties_.push_back(std::move(obj)); }
  void RemoveEnemy(const ObjectRecord& obj) { std::erase(enemiesProperties_, obj); }
  /// The dead ones too.
  const RecordList& GetEnemies() const { return enemiesProperties_; }
  /// The behaviours of those that still have their object.
  std::vector<EnemyBehaviour*> AllEnemies() const;
  /// Those that keep the doors shut.
  std::vector<EnemyBehaviour*> ActiveEnemies() const;
  int ActiveEnemiesCount() const { return static_cast<int>(ActiveEnemies().size()); }
  void DestroyEnemy(const Engine::Object* enemy);
  bool OutOfCombat() const { return ActiveEnemiesCount() == 0 && !onBossFight_; }
  bool OnBossFight() const { return onBossFight_; }
  void SetOnBossFight(bool fighting) { onBossFight_ = fighting; }

  // Doors (doors/door_rules.cpp)

  void AddDoor(ObjectRecord obj) { doorsProperties_.push_back(std::move(obj)); }
  const RecordList& getDoors() const { return doorsProperties_; }
  /// While set, the hero opens no door.
  bool DoorsLockedCombat() const { return doorsLockedCombat_; }
  void SetDoorsLockedCombat(bool locked) { doorsLockedCombat_ = locked; }
  bool DoorCanOpen(const DoorId& doorID, bool verifyEnemies) const;
  /// Notes on the icons which doors are about to open.
  void UpdateDoorOnEnemyDeath();
  void OpenAllRoomDoorsWithId(const DoorId& id);
  void CloseAllRoomDoorsWithId(const DoorId& id);
  /// Opens the doors whose switches, in other rooms, are on. Returns whether there were any.
  bool VerifyDoors();
  /// Leaves the room or ends the level, if the door is open. Always 0.
  int InteractWithDoor(const ObjectProperties& lastObjectFound, GridPosition currentPos);

  // Switches (switches/switch_rules.cpp)

  void AddSwitch(ObjectRecord obj) { switchProperties_.push_back(std::move(obj)); }
  void RemoveSwitch(const ObjectRecord& obj) { std::erase(switchProperties_, obj); }
  const RecordList& getSwitches() const { return switchProperties_; }
  int NextSequencialSwitch() const { return nextSequencialSwitch_; }
  void SetNextSequencialSwitch(int order) { nextSequencialSwitch_ = order; }
  /// The names of the level's completed groups.
  std::vector<std::string>& ActivatedSwitchGroups() { return activatedSwitchGroups_; }
  /// It is on, and not just blinking after a press out of turn.
  bool IsSwitchSet(const ObjectProperties& record) const;
  void InteractWithSwitch(const ObjectProperties& lastObjectFound);
  void InteractWithSequentialSwitch(const ObjectProperties& lastObjectFound);
  /// A plain switch without properties, for a boss. Null without its pool.
  Engine::Object* SpawnSwitch(GridPosition position);

  // Pick-ups and checkpoints (collectibles/pickup_rules.cpp)

  ItemsManager& ItemManager() { return itemManager_; }
  bool HasKey() const { return itemManager_.HasKey(); }
  /// Shows it on the HUD too.
  void AddKey();
  void RemoveKey() { itemManager_.RemoveKey(); }
  bool HasSword() const { return itemManager_.HasSword(); }
  /// The sword comes with full health.
  void AddSword();
  void RemoveSword() { itemManager_.RemoveSword(); }
  /// Fills the inventory with blank Zevezis, for the developer menu.
  void AddMaxZevezis();

  void AddCollectible(ObjectRecord obj) { collectibleProperties_.push_back(std::move(obj)); }
  const RecordList& getCollectibles() const { return collectibleProperties_; }
  void InteractWithCollectible(const ObjectProperties& obj);
  void AddCheckpoint(CheckpointElement* checkpoint);
  void InteractWithCheckpoint(const ObjectProperties& obj,
                              const CheckpointStateSerializable& newCheckpoint);

  // Blocks (blocks/block_rules.cpp)

  /// Leaves out those that reset.
  void AddBreakable(BlockBreakable* block);
  void AddMovable(BlockMovable* block);
  const Registry<BlockBreakable>& getBreakable() const { return breakableProperties_; }
  const Registry<BlockMovable>& getMovable() const { return movableProperties_; }
  /// Pushes or breaks it for the rules. Always 0: the hero does not slide.
  int ResolveBlocksCalculation(const ObjectProperties& currentObj, GridPosition direction);
  /// Starts the hero's clip, and waits until that has shown the push or the break.
  Engine::Routine ResolveBlocksInteraction();
  /// For those clips.
  void PushBlock();
  void BreakBlock();
  /// Shows a push or a break without waiting for the clip.
  static void InteractWithBlock(const BaseEntity& entity, GridPosition direction);
  /// The one being pushed or broken, or null.
  Engine::Object* InteractingBlock() const { return interactingBlock_; }
  void SetInteractingBlock(Engine::Object* block, GridPosition direction);
  void StopBlockInteraction() { SetInteractingBlock(nullptr, GridPosition::zero); }

  // Land mines and turrets (hazards/hazard_rules.cpp)

  void AddLandMine(LandMineBehaviour* mine);
  /// The exploded ones too.
  const Registry<LandMineBehaviour>& LandMines() const { return landMines_; }
  int ActiveLandMineCount() const;
  /// Raises `OnAllMinesExploded` when none is left.
  void CheckMineCount() const;
  void UpdateMineTurn();
  bool WillActivateMine() const;
  /// Lights the fuse of every armed mine.
  void CheckMinesActivation();
  /// From the fuse until the fire is out.
  bool OnMineExplosion() const { return onMineExplosion_; }
  /// Seconds that the fuse burns, and that the fire does.
  float MineActivationDuration() const { return mineActivationDuration_; }
  float MineExplosionDuration() const { return mineExplosionDuration_; }
  void AddFireTilePool(int size);
  /// Gives the mine that is there already, if there is one. Null without the pool.
  LandMineBehaviour* SpawnLandMine(GridPosition position, int maxTurn);

  void AddTurret(TurretBehaviour* turret);
  void RemoveTurret(const TurretBehaviour* turret);
  const Registry<TurretBehaviour>& Turrets() const { return turrets_; }
  void CalcTurretsPhase();
  /// At most once for each calculation.
  void RunTurretsPhase();
  /// The turrets have acted since their last calculation.
  bool TurretsReady() const { return turretsReady_; }
  void SetTurretsReady(bool ready) { turretsReady_ = ready; }
  /// Null without the pool.
  Engine::Object* SpawnTurret(GridPosition position, int phase);

  // Scripted events (triggers/trigger_rules.cpp)

  /// Prepares every event of the room that has just been built, and notes its opening event.
  void SetupStartTrigger();
  void ResetStartTrigger();
  /// The room has no opening event, or that is over.
  bool StartTriggerResolved() const;
  /// Starts the opening event, unless it is resolved.
  void CheckStartTrigger();
  bool StartTriggerFinished() const { return startTriggerFinished_; }
  void SetStartTriggerFinished(bool finished) { startTriggerFinished_ = finished; }
  /// Refreshes the events' markers.
  void UpdateInteractionTriggers();
  /// For a restart: stops what is running, and brings back the events that ask for it.
  void HandleResetTriggers();

  std::vector<TriggerState>& getTriggers() { return triggers_; }
  void AddTrigger(const TriggerState& state) { triggers_.push_back(state); }
  /// -1 when the level has no event in that place.
  int getTriggerIndex(const TriggerState& state) const;
  bool hasTrigger(const TriggerState& state) const { return getTriggerIndex(state) >= 0; }
  bool HasTrigger(GridPosition cell) const;
  std::vector<SecretAreaState>& GetSecretAreaStates() { return secretAreaStates_; }

  /// The hero's move ends on a position trigger that is still to fire.
  bool WillInteractWithTrigger() const { return willInteractWithTrigger_; }
  void SetWillInteractWithTrigger(bool will) { willInteractWithTrigger_ = will; }
  bool WaitingDialogInput() const { return waitingDialogInput_; }
  void SetWaitingDialogInput(bool waiting) { waitingDialogInput_ = waiting; }
  PopupTriggerAction* CurrentPopup() const;
  void SetCurrentPopup(PopupTriggerAction* popup);
  void CloseCurrentPopup();
  /// The event that plays in place of the plain stage clear.
  void SetStageClearTrigger(InteractionTriggerManager* sequencer);

  const Engine::Template& ButtonTriggerDialogType() const { return dialogButtonType_; }
  const Engine::Template& ButtonTriggerLookAtType() const { return lookAtButtonType_; }
  const Engine::Template& ButtonTriggerSparkHint() const { return sparkButtonHint_; }

  // Camera areas

  /// False, changing nothing, once an area has been entered in this turn.
  bool InteractWithCameraArea(bool entered);
  void ResetCameraAreaInteraction() { enteredCameraArea_ = false; }
  bool InsideCameraArea() const { return insideCameraArea_; }

  // Effects (grid/effects.cpp)

  /// With `autoDestroy`, the object is deactivated when its particles are gone.
  Engine::ParticleSystem* PlayParticleGFX(Engine::Object* gfx, bool autoDestroy);
  /// With `autoDestroy`, the object goes back to its pool when it is done. Null without the pool.
  Engine::Object* PlayParticleGFX(Engine::Vec2 position, PoolMap fromPool, bool autoDestroy);
  Engine::Object* PlaySkullParticleGFX(Engine::Vec2 position);
  static void ReturnGFXToPool(Engine::Object* gfx, PoolMap fromPool);
  /// Stops watching the effects under way, and takes back those that belong to the room.
  static void ClearEffects();
  /// Seconds that a pooled effect without particles stays out.
  int DefaultGFXLength() const { return defaultGFXLength_; }

  // Snapshots (progress/room_snapshot.cpp)

  RoomList& Rooms() const { return *rooms_; }
  /// Shares the saved game's list: that is how the snapshots get saved.
  void SetRooms(std::shared_ptr<RoomList> rooms) { rooms_ = std::move(rooms); }
  SerializableRoom GetSerializableRoom() const;
  void SaveCurrentRoom();
  SerializableElement GetSerializableElements() const {
    return itemManager_.GetSerializableElements();
  }

  // Statistics, written into the game in memory (progress/mission_records.cpp)

  /// What the level has achieved before is never taken away.
  static void UpdateMission(const MissionStats& run);
  static void UpdateMissionStats();
  /// What a retry must not undo comes from the run, the rest from the last checkpoint.
  static void UpdatePersistentMissionStats();
  static void SaveMissionCheckpoint(bool updateCheckpoint);
  static void SaveMissionFinal();

  // The level's end (progress/stage_clear.cpp)

  void TriggerStageClearAnim();
  void FinishWithDelay(float delayTime);
  void StageClear();
  void ShowStageClear();
  void ShowShrineClear();
  /// Records and saves the victory without showing it.
  void FinishStage();

 private:
  /// Puts an object of the pool on the grid, under a new record. Null without the pool.
  ObjectRecord SpawnFromPool(PoolMap pool, std::string_view code, GridPosition position);
  void OpenDoorsOfSwitch(const DoorId& id, bool closedDoorsOnly);
  /// Turns the whole sequence off, after a blink of the switch that broke it.
  Engine::Routine DeactivateSwitches(SimpleSwitchBehaviour* wrong, float waitTime);
  Engine::Routine MineExplosionEvents();
  void ClearHazards();
  void OpenDoorsAfterCombat();
  void OpenDoorsOfPickup(const ObjectProperties& pickup);
  bool WasOpenedBySwitch(const DoorId& id) const;
  void ResetOtherCheckpoints(const Engine::Object* reached,
                             const CheckpointStateSerializable& newCheckpoint);
  Engine::Object* PlayPooledGFX(Engine::Vec2 position, PoolMap fromPool, std::string_view watchTag);

  // Data
  int defaultGFXLength_ = 5;
  SoundClip checkpointActivationAudio_;
  SoundClip checkpointPassingAudio_;
  float mineActivationDuration_ = 2;
  float mineExplosionDuration_ = 2;
  std::vector<SoundClip> mineActivationAudio_;
  std::vector<SoundClip> mineExplosionAudio_;
  std::vector<SoundClip> mineUpdateTurnAudio_;
  Engine::Template fireTilePool_;
  Engine::Template dialogButtonType_;
  Engine::Template lookAtButtonType_;
  Engine::Template sparkButtonHint_;

  // The level
  ItemsManager itemManager_;
  std::shared_ptr<RoomList> rooms_ = std::make_shared<RoomList>();
  std::vector<std::string> activatedSwitchGroups_;
  Engine::Handle<InteractionTriggerManager> stageClearTrigger_;
  std::vector<TriggerState> triggers_;
  std::vector<SecretAreaState> secretAreaStates_;

  // The room
  std::vector<std::vector<RecordList>> objectProperties_;
  RecordList doorsProperties_;
  RecordList enemiesProperties_;
  RecordList switchProperties_;
  RecordList collectibleProperties_;
  std::vector<Engine::Handle<CheckpointElement>> checkpoints_;
  Registry<BlockBreakable> breakableProperties_;
  Registry<BlockMovable> movableProperties_;
  Registry<LandMineBehaviour> landMines_;
  Registry<TurretBehaviour> turrets_;
  std::vector<Engine::Handle<InteractionTriggerManager>> interactionManagers_;
  Engine::Handle<InteractionTriggerManager> onStartManager_;
  Engine::Handle<PopupTriggerAction> currentPopup_;
  bool startTriggerFinished_ = false;
  bool waitingDialogInput_ = false;
  int nextSequencialSwitch_ = 0;
  bool insideCameraArea_ = false;
  bool doorsLockedCombat_ = false;
  bool onBossFight_ = false;

  // The turn
  Engine::Handle<Engine::Object> interactingBlock_;
  GridPosition interactingBlockDirection_;
  Engine::RoutineHandle mineExplosionEvents_;
  bool enteredCameraArea_ = false;
  bool willInteractWithTrigger_ = false;
  bool turretsReady_ = false;
  bool onMineExplosion_ = false;
};

}  // namespace Map
}  // namespace Drov
