// Builds the current room from the map: its walls, its objects and the hero.

#include <set>

#include "core/assets/asset_bundle_manager.h"
#include "core/save/game_save.h"
#include "core/scenes/level_manager.h"
#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "core/tiled/check_type.h"
#include "core/tiled/elements.h"
#include "core/utils/utils_functions.h"
#include "engine/animation/animator_graph.h"
#include "engine/render/camera.h"
#include "map/level/map_controller.h"
#include "map/level/map_properties.h"
#include "map/minimap/minimap_manager.h"
#include "map/world/level_blip.h"
#include "map/world/level_blocker.h"
#include "presentation/dialogue/dialog_trigger_action.h"
#include "turn/blocks/block_breakable.h"
#include "turn/blocks/block_movable.h"
#include "turn/collectibles/collectible_behaviour.h"
#include "turn/doors/door_behaviour.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hazards/land_mine_behaviour.h"
#include "turn/hazards/turret_behaviour.h"
#include "turn/hero/player_controller.h"
#include "turn/hero/starting_hero_spawner.h"

namespace Drov::inline Map {
namespace {

using Engine::Object;

/// Empty for what has no template: notes, lasers, unknown codes and unknown types.
Engine::Template FindTemplate(const Elements::Table& table, std::string_view key) {
  const auto entry = table.find(key);
  if (entry == table.end()) return {};
  return AssetBundleManager::LoadAssetBlock(std::string(entry->second));
}

// Enemies and collectibles are looked up by their `type` property, everything else by its gid.
Engine::Template TemplateOf(const ObjectMap& object) {
  const std::string type = PropertiesOf(object).type.value_or("");
  if (CheckType::IsEnemyType(object.gid)) return FindTemplate(Elements::enemies, type);
  if (CheckType::IsCollectibleType(object.gid)) return FindTemplate(Elements::collectibles, type);
  return FindTemplate(Elements::objects, object.gid);
}

using Names = std::set<std::string, std::less<>>;

// Declared ahead because ReadAhead and ReadNamedTemplates call each other.
void ReadAhead(const Engine::Template& found, Names& seen);

/// Follows every text in a description that names a template, as a boss names what it summons.
void ReadNamedTemplates(const Engine::Json& value, Names& seen) {
  if (const std::string* text = value.AsString()) {
    // Every template lies in a folder.
    if (text->find('/') != std::string::npos && !seen.contains(*text)) {
      const Engine::Template named = Engine::Template::Find(*text);
      // ReadAhead records a found template itself; recording it here first could make that call
      // return with nothing read. A text that names no template is recorded here, so that it is
      // looked up only once.
      if (named) {
        ReadAhead(named, seen);
      } else {
        seen.insert(*text);
      }
    }
  } else if (const Engine::Json::Array* items = value.AsArray()) {
    for (const Engine::Json& item : *items) ReadNamedTemplates(item, seen);
  } else if (const Engine::Json::Members* members = value.AsObject()) {
    for (const auto& [key, member] : *members) ReadNamedTemplates(member, seen);
  }
}

/// Resolves a template and the animator graphs it names, and so on for those it names; a template
/// that cannot be read is left to report itself when it is made.
void ReadAhead(const Engine::Template& found, Names& seen) {
  // The path is recorded before the description is followed, which ends cycles: if A names B and B
  // names A, the second visit to A returns here.
  if (!found || !seen.insert(found.Path()).second) return;
  try {
    const std::shared_ptr<const Engine::Json> description = found.Description();
    Engine::AnimatorGraph::LoadNamedIn(*description);
    ReadNamedTemplates(*description, seen);
  } catch (const Engine::DataError&) {
  }
}

// Leaves `obj` unset. AddElement fills it in for things from the map, and SpawnPlayer tells the
// two kinds apart by it.
ObjectRecord MakeRecord(std::string_view code, GridPosition cell, Object* instance) {
  return std::make_shared<ObjectProperties>(
      ObjectProperties{.type = std::string(code), .position = cell, .instance = instance});
}

GridPosition SavedCell() {
  const GameSave::CurrentLevelData& level = GameSave::CurrentGame().LevelData;
  return {level.XPos, level.YPos};
}

/// A view too narrow for a room is widened to show a little more than one.
void FitCameraToRoom() {
  constexpr float kRoomWidth = 15;
  constexpr float kWidenedView = 16;
  Engine::Camera& camera = *Engine::Camera::Main();
  const float width = camera.View().Size().x;
  // The orthographic size is half the view's height, and the width grows in proportion. A view of
  // 12 by 9 gets 4.5 * 16 / 12 = 6, which makes it 16 by 12; one at least 15 wide is left as it
  // is.
  if (width < kRoomWidth)
    camera.SetOrthographicSize(camera.View().Size().y / 2 * kWidenedView / width);
}

// A block with neither component is not registered here, but RegisterElement still lets it onto
// the grid.
void RegisterBlock(const ObjectProperties& record) {
  if (auto* movable = ComponentOf<BlockMovable>(record)) {
    movable->ShouldReset = PropertiesOf(record).reset;
    Grid().AddMovable(movable);
  } else if (auto* breakable = ComponentOf<BlockBreakable>(record)) {
    breakable->ShouldReset = PropertiesOf(record).reset;
    Grid().AddBreakable(breakable);
  }
}

// The template must carry a CollectibleBehaviour. Its type is set from the map only for codes that
// IsCollectibleType accepts; the others keep what they have.
void RegisterCollectible(const ObjectRecord& record) {
  auto& collectible = *ComponentOf<CollectibleBehaviour>(*record);
  collectible.Setup();
  if (CheckType::IsCollectibleType(record->type)) {
    collectible.SetType(AsNumber(PropertiesOf(*record).type).value_or(0));
  }
  Grid().AddCollectible(record);
}

}  // namespace

// The order matters. AddEmptyNodes opens every cell, so it has to run before anything closes one,
// and the walls must stand before the elements, because a replaceable element takes away the block
// in its cell.
void MapController::GenerateRoom() {
  AddEmptyNodes();
  AddWalls();
  FitCameraToRoom();
  AddElements();
}

void MapController::AddWalls() {
  // The world map and a level prefab bring their own picture of the walls, so those cells get a
  // record without an instance.
  const bool drawnAlready = OnWorldMap() || currentPrefabLevel_;
  for (int y = rows - 1; y >= 0; --y) {
    for (int x = 0; x < columns; ++x) {
      if (!IsWall(currentRoom_, {x, y})) continue;
      drawnAlready ? AddBlockTile(x, y) : InstantiateBlockTile(x, y);
    }
  }
}

/// The record holds the block, so that it makes way for a door and goes with the room.
void MapController::InstantiateBlockTile(int x, int y) {
  const GridPosition cell(x, y);
  Object* block = blockPrefab_.Instantiate(transformMap_, cell.ToVector());
  if (block) UtilsFunctions::FixedChangeOrder(cell.ToVector().y, block, 0);
  // Added even if no block could be made, so the cell is still taken by a wall.
  Grid().AddObject(MakeRecord(ElementsConstants::BLOCK, cell, block), x, y);
}

void MapController::AddBlockTile(int x, int y) {
  Grid().AddObject(MakeRecord(ElementsConstants::BLOCK, {x, y}, nullptr), x, y);
}

void MapController::RemoveBlockTile(int x, int y) { Grid().DeactivateBlock(x, y, true); }

void MapController::AddElements() {
  // The old hero has to be gone before the objects are added, since AddElement and the check below
  // keep a hero that still exists instead of making one.
  if (spawningHero_ && Hero()) Hero()->Self()->DestroyNow();

  const ObjectList& objects = TMXParser::GetElementsFromRoom(currentRoom_, tmxObject_);
  for (const auto& object : objects) AddElement(object);

  // Only the first object is looked at, so this relies on a hero start coming first in the room's
  // list.
  const bool hasHeroStart = !objects.empty() && CheckType::IsHeroType(objects.front()->gid);
  if (!hasHeroStart && !Hero()) {
    // With neither a start in the room nor a living hero, a spawner at the saved cell has to
    // supply one. It is kept off the grid.
    offGridObjects_.push_back(
        FindTemplate(Elements::objects, ElementsConstants::STARTING_HERO_SPAWNER)
            .Instantiate(transformObjects_, SavedCell().ToVector()));
  }
  // RepositionPlayer has already placed a hero who came through a door, and the flag kept
  // AddElement from moving it to the room's start. It holds for one build only, so it is cleared
  // after the loop.
  repositionPlayer_ = false;
}

/// A hero made anew stands on the stored checkpoint: after a retry, and when a run is continued.
GridPosition MapController::CellOf(const ObjectMap& object) const {
  // A living hero gets the cell from the map, unless a checkpoint is being restored.
  const bool atCheckpoint = CheckType::IsHeroType(object.gid) && HasCheckpoint() &&
                            (GameGlobalVariables::restoreCheckpoint || !Hero());
  return atCheckpoint ? SavedCell() : TMXParser::GetCell(object, tmxObject_);
}

void MapController::AddElement(const std::shared_ptr<const ObjectMap>& object) {
  const std::string& code = object->gid;
  const GridPosition cell = CellOf(*object);
  // An element picked up before is not built again; only the minimap learns of it.
  if (CheckType::IsElementType(code) &&
      Grid().ItemManager().ItemPicked(ItemsManager::ElementAt(cell, *object))) {
    MinimapManager::ChangeElementState(cell, ElementState::Collected);
    MinimapManager::ChangeElementHidenness(cell);
    return;
  }
  // There is one hero at a time: a start met while a hero exists at most moves that hero and is
  // never instantiated.
  if (CheckType::IsHeroType(code) && Hero()) {
    if (!repositionPlayer_) Hero()->Reposition(cell);
    return;
  }
  // The wall has to give way before the new object is put into the same cell.
  if (UtilsFunctions::replaceableElement(code)) Grid().DeactivateBlock(cell.x, cell.y, false);

  Object* instance = TemplateOf(*object).Instantiate(nullptr, cell.ToVector());
  // An empty template yields no instance, so notes and unknown codes end here without a record.
  if (!instance) return;
  const ObjectRecord record = MakeRecord(code, cell, instance);
  // Set before the record is handed out. All entities of the instance share this one record, so a
  // later change to it reaches each of them.
  record->obj = object;
  for (BaseEntity* entity : instance->GetAll<BaseEntity>()) entity->SetObjectData(record);
  SetElementParent(code, instance);

  if (RegisterElement(record)) {
    Grid().AddObject(record, cell.x, cell.y);
  } else {
    offGridObjects_.push_back(instance);
  }
}

void MapController::SetElementParent(std::string_view type, Object* element) {
  element->SetParent(CheckType::IsEnemyType(type) ? transformEnemies_ : transformObjects_);
}

// The first matching branch wins, and the tests by code come before those by component. A
// checkpoint is kept out of the collectibles and goes on down the chain. False means that the
// object gets no cell and is held in `offGridObjects_`.
bool MapController::RegisterElement(const ObjectRecord& record) {
  const std::string& code = record->type;
  const Properties& properties = PropertiesOf(*record);
  if (CheckType::IsEnemyType(code)) {
    if (properties.type == EnemiesConstants::TEST_ENEMY) return false;
    Grid().AddEnemy(record);
  } else if (CheckType::IsDoorType(code)) {
    RegisterDoor(record);
  } else if (CheckType::IsSwitchType(code)) {
    Grid().AddSwitch(record);
  } else if (CheckType::IsAnyTypeOfCollectible(code) && !CheckType::IsCheckpointType(code)) {
    RegisterCollectible(record);
  } else if (CheckType::IsBlockType(code)) {
    RegisterBlock(*record);
  } else if (auto* mine = ComponentOf<LandMineBehaviour>(*record)) {
    // A countdown that is missing or not a number counts as 0, as does a turret's phase.
    mine->SetMaxTurn(AsNumber(properties.countdown).value_or(0));
    Grid().AddLandMine(mine);
  } else if (auto* turret = ComponentOf<TurretBehaviour>(*record)) {
    turret->Assemble(AsNumber(properties.phase).value_or(0));
    Grid().AddTurret(turret);
  } else if (CheckType::IsHeroSpawner(code)) {
    // The spawner starts inactive and takes no cell.
    record->instance->SetActive(false);
    return false;
  } else if (CheckType::IsHeroType(code) && properties.turn_right) {
    ComponentOf<StartingHeroSpawner>(*record)->SetSpawnDirection(GridPosition::right);
  } else if (auto* node = ComponentOf<LevelBlip>(*record)) {
    node->LevelMap = properties.id.value_or("");
    node->ZeveziCost = AsNumber(properties.value).value_or(0);
    // Remembers the cell of the blip whose level is the one in the save.
    if (properties.id == GameSave::CurrentGame().Map) lastBlipPosition_ = record->position;
  } else if (auto* blocker = ComponentOf<LevelBlocker>(*record)) {
    blocker->LevelMap = properties.id.value_or("");
  }
  return true;
}

void MapController::RegisterDoor(const ObjectRecord& record) {
  const Properties& properties = PropertiesOf(*record);
  auto& door = *ComponentOf<DoorBehaviour>(*record);
  Grid().AddDoor(record);
  door.SetIsFinal(IsTrue(properties.final));
  const bool alwaysOpen = record->type == ElementsConstants::OPEN_DOOR;
  // Comes before the minimap is updated below, where IsOpen decides whether a normal door is
  // marked as closed. A door opened on an earlier visit thus gets no closed mark.
  if (alwaysOpen || IsDoorOpened(properties.id)) door.OpenDoor(true);

  if (record->type != ElementsConstants::KEY_LOCKED_DOOR) {
    door.SetType(alwaysOpen ? DOOR_TYPE::ALWAYS_OPEN : DOOR_TYPE::NORMAL);
    if (!door.IsOpen())
      MinimapManager::ChangeElementState(record->position, ElementState::DoorClosed);
  } else if (Grid().HasKey()) {
    // A key already held counts: the door is set to closed and gets no locked mark on the minimap.
    door.ChangeDoorState(DOOR_STATE::CLOSED);
  } else {
    door.SetType(DOOR_TYPE::KEY);
    MinimapManager::ChangeElementState(record->position, ElementState::DoorLocked);
  }
}

void MapController::SpawnPlayer(const Engine::Template& hero, GridPosition pos,
                                BaseEntity* entity) {
  Object* instance = hero.Instantiate(levelObjectsTransform_, pos.ToVector());
  auto* player = instance->Get<PlayerController>();
  LevelHolder().Player = player;

  // An entity made from a map object passes its record on to the hero, and nothing more is added
  // to the grid. Otherwise a new record is made and put into the cell.
  const bool marked = entity && entity->ObjectData()->obj;
  const ObjectRecord record =
      marked ? entity->ObjectData() : MakeRecord(ElementsConstants::HERO_SPAWNER, pos, nullptr);
  // The record is shared, so whoever holds it now reaches the hero through it.
  record->instance = instance;
  record->position = pos;
  if (!marked) Grid().AddObject(record, pos.x, pos.y);
  player->SetObjectData(record);
  // Raised last, so that listeners find the player set and its record in place.
  OnPlayerSpawn.Raise();
}

/// Reads what the rooms are built of, and what their things make later, behind the loading screen,
/// so that a change of room or a boss's summon only builds. What cannot be read is reported when it
/// is made.
void MapController::ReadRoomTemplates() const {
  // One set serves all rooms, so a template that several rooms use is followed only once.
  Names seen;
  const auto read = [&seen](const Engine::Template& found) { ReadAhead(found, seen); };
  for (const Engine::Template& part : DialogTriggerAction::TemplatesOf(currentMap_)) read(part);
  for (int room = 0; room < std::ssize(tmxObject_.RoomTiles); ++room) {
    if (!HasRoom(room)) continue;
    // Rooms count from 0 here but from 1 in their names: room 0 asks for RoomName(1).
    read(LoadAsset(fmt::format("rooms/{}/{}/Level", currentMap_, RoomName(room + 1))));
    for (const auto& object : TMXParser::GetElementsFromRoom(room, tmxObject_)) {
      read(TemplateOf(*object));
    }
  }
}

}  // namespace Drov::inline Map
