/*
 * Keeps the current room's objects in a grid of record lists, by column and then row, and updates
 * the path finder's tiles as records come and go. `Awake` has to size the grid before a record is
 * added or removed. Spawning and moving both end in `AddObject`, and moving starts with
 * `RemoveObject`. `Clear` empties the grid and the lists by kind together, and `Interact` passes
 * the hero's contact on by the record's type.
 */
#include "turn/grid/interactions_manager.h"

#include "core/entities/base_entity.h"
#include "core/pools/pool_dictionary.h"
#include "core/scenes/shortcuts.h"
#include "core/tiled/check_type.h"
#include "enemies/path/path_node.h"
#include "map/level/map_controller.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/hud/hud_tips.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Map {
namespace {

constexpr std::size_t kUsualCellSize = 3;

void SetWalkable(GridPosition cell, bool walkable) {
  Level().Tile(cell) = PathNode(cell, walkable);
}

bool IsWallOrBlock(const ObjectProperties& obj) {
  return obj.type == ElementsConstants::BLOCK || CheckType::IsBlockType(obj.type);
}

}  // namespace

void InteractionsManager::Describe(Engine::Fields<InteractionsManager>& fields) {
  fields.Add("defaultGFXLength", &InteractionsManager::defaultGFXLength_)
      .Add("dialogButtonType", &InteractionsManager::dialogButtonType_)
      .Add("lookAtButtonType", &InteractionsManager::lookAtButtonType_)
      .Add("sparkButtonHint", &InteractionsManager::sparkButtonHint_)
      .Add("checkpointActivationAudio", &InteractionsManager::checkpointActivationAudio_)
      .Add("checkpointPassingAudio", &InteractionsManager::checkpointPassingAudio_)
      .Add("mineActivationDuration", &InteractionsManager::mineActivationDuration_)
      .Add("mineExplosionDuration", &InteractionsManager::mineExplosionDuration_)
      .Add("mineActivationAudio", &InteractionsManager::mineActivationAudio_)
      .Add("mineExplosionAudio", &InteractionsManager::mineExplosionAudio_)
      .Add("mineUpdateTurnAudio", &InteractionsManager::mineUpdateTurnAudio_)
      .Add("fireTilePool", &InteractionsManager::fireTilePool_);
}

void InteractionsManager::Awake() {
  Singleton::Awake();
  objectProperties_.assign(MapController::columns, std::vector<RecordList>(MapController::rows));
}

void InteractionsManager::Clear() {
  // The hero's record is dropped with the others, but the hero's object must survive the change of
  // room.
  const Engine::Object* hero = Hero() ? Hero()->Self() : nullptr;
  for (std::vector<RecordList>& column : objectProperties_) {
    for (RecordList& cell : column) {
      for (; !cell.empty(); cell.pop_back()) {
        Engine::Object* instance = cell.back()->instance;
        if (instance && instance != hero) instance->Destroy();
      }
    }
  }
  Hud().TipsController()->HideSecretTip();

  // These lists share the records with the grid, so leaving one filled would keep records whose
  // objects were just destroyed.
  doorsProperties_.clear();
  enemiesProperties_.clear();
  switchProperties_.clear();
  collectibleProperties_.clear();
  checkpoints_.clear();
  breakableProperties_.clear();
  movableProperties_.clear();
  ClearHazards();
  doorsLockedCombat_ = false;
  nextSequencialSwitch_ = 0;
  currentPopup_ = nullptr;
}

const RecordList& InteractionsManager::ObjectsAt(GridPosition cell) const {
  // The result is a reference, so cells outside the room need a list that outlives the call.
  // Thanks to it callers can ask for any cell without checking the bounds.
  static const RecordList kNothing;
  return MapController::IsInsideRoom(cell) ? objectProperties_[cell.x][cell.y] : kNothing;
}

void InteractionsManager::AddObject(ObjectRecord obj, int x, int y) {
  if (!MapController::IsInsideRoom({x, y})) return;
  SetWalkable({x, y}, !CheckType::IsObstacle(*obj));
  // Only makes room ahead of time; a cell can hold more than this, and for a list that is already
  // large enough it does nothing.
  objectProperties_[x][y].reserve(kUsualCellSize);
  objectProperties_[x][y].push_back(std::move(obj));
}

ObjectRecord InteractionsManager::SpawnFromPool(PoolMap pool, std::string_view code,
                                                GridPosition position) {
  Engine::Object* instance = PoolDictionary::GetPoolObject(pool);
  if (!instance) return nullptr;
  instance->SetParent(Level().TransformObjects());
  instance->SetPosition(position.ToVector());
  auto record = std::make_shared<ObjectProperties>(
      ObjectProperties{.type = std::string(code), .position = position, .instance = instance});
  // The pooled object must have a `BaseEntity`. The entity and the grid share one record, so a
  // later `MoveObject` is seen by both.
  instance->Get<BaseEntity>()->SetObjectData(record);
  AddObject(record, position.x, position.y);
  return record;
}

// Takes the record by value on purpose: the caller may pass an element of the very list that is
// erased from, and this copy keeps the record alive until the end.
void InteractionsManager::RemoveObject(ObjectRecord obj) {
  const auto removeFrom = [&](GridPosition at) {
    RecordList& cell = objectProperties_[at.x][at.y];
    const auto found = std::ranges::find(cell, obj);
    if (found == cell.end()) return false;
    cell.erase(found);
    // The tile becomes free only if no other active obstacle is left in the cell. With two blocks
    // in one cell, removing the first keeps it shut.
    SetWalkable(at, std::ranges::none_of(
                        cell, [](const ObjectRecord& other) { return IsActiveObstacle(*other); }));
    return true;
  };
  // A record is nearly always listed where it says it is, which spares the world map a search.
  if (obj && MapController::IsInsideRoom(obj->position) && removeFrom(obj->position)) return;
  // Reached when the position in the record and its place in the grid disagree, for instance after
  // the position was changed directly.
  for (int x = 0; x < std::ssize(objectProperties_); ++x) {
    for (int y = 0; y < std::ssize(objectProperties_[x]); ++y) {
      if (removeFrom({x, y})) return;
    }
  }
}

void InteractionsManager::MoveObject(ObjectRecord obj, GridPosition newPosition) {
  // The old position is still needed here to find the record quickly, so it changes only
  // afterwards. A new position outside the room leaves the record in no cell.
  RemoveObject(obj);
  obj->position = newPosition;
  AddObject(std::move(obj), newPosition.x, newPosition.y);
}

void InteractionsManager::DeactivateBlock(int x, int y, bool removeFromProperties) {
  // Loops over a copy, because `RemoveObject` erases from the live list.
  for (const ObjectRecord& obj : RecordList(ObjectsAt({x, y}))) {
    // When records are to be removed, only block types are taken. Otherwise plain `BLOCK` records
    // are switched off as well, and all of them stay listed.
    if (removeFromProperties ? !CheckType::IsBlockType(obj->type) : !IsWallOrBlock(*obj)) continue;
    obj->active = false;
    if (obj->instance) obj->instance->SetActive(false);
    if (removeFromProperties) RemoveObject(obj);
  }
}

int InteractionsManager::Interact(const ObjectProperties& lastObjectFound,
                                  GridPosition currentPos) {
  // Records made by `SpawnFromPool` are given no `obj`, so they do not react here.
  if (!lastObjectFound.obj) return 0;
  if (CheckType::IsDoorType(lastObjectFound.type)) {
    return InteractWithDoor(lastObjectFound, currentPos);
  }
  if (CheckType::IsAnyTypeOfCollectible(lastObjectFound.type)) {
    InteractWithCollectible(lastObjectFound);
  }
  return 0;
}

bool InteractionsManager::InteractWithCameraArea(bool entered) {
  // Once an area has been entered, further calls change nothing and return false, even a call with
  // `entered` false, until the flag is reset.
  if (enteredCameraArea_) return false;
  enteredCameraArea_ = insideCameraArea_ = entered;
  return true;
}

}  // namespace Drov::inline Map
