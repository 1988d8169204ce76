/*
 * Describes the level in play as Json: the hero, the pieces in the room, the counters of the run,
 * and the world map's nodes or the minimap. AddLevelState fetches each list of pieces from the
 * grid or the level and hands it to one of two templates, which call the StateOf overload for the
 * type of each piece. The result goes into the object that the caller passes, replacing the
 * defaults already there. The functions only read the game, through its global accessors, so a
 * level must be loaded before the call.
 */
#include "replay/driver/level_state.h"

#include <cmath>

#include "core/save/game_save.h"
#include "core/scenes/shortcuts.h"
#include "core/tiled/elements.h"
#include "enemies/common/enemy_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "map/level/map_controller.h"
#include "map/level/map_properties.h"
#include "map/minimap/minimap_manager.h"
#include "map/missions/missions_manager.h"
#include "map/world/level_blip.h"
#include "map/world/level_blocker.h"
#include "turn/blocks/block_breakable.h"
#include "turn/collectibles/collectible_behaviour.h"
#include "turn/doors/door_behaviour.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hazards/land_mine_behaviour.h"
#include "turn/hazards/turret_behaviour.h"
#include "turn/hero/player_controller.h"
#include "turn/skills/skills_manager.h"
#include "turn/switches/simple_switch_behaviour.h"

namespace Replay {
namespace {

using namespace Drov;
using Engine::Json;

Json At(GridPosition cell) {
  Json piece;
  piece["x"] = cell.x;
  piece["y"] = cell.y;
  return piece;
}

Json StateOf(const PlayerController& hero) {
  Json state = At(hero.CurrentPosition());
  state["health"] = hero.HealthPoints();
  state["alive"] = hero.IsAlive();
  state["sword"] = Grid().HasSword();
  state["key"] = Grid().HasKey();
  state["shield"] = hero.HasShield();
  return state;
}

/// A summoned enemy has no map object, but the name of its template.
std::string KindOf(const EnemyBehaviour& enemy) {
  // A missing type is looked up as an empty one. Whatever the table does not list is reported
  // under the object's own name.
  const auto kind = Elements::enemies.find(PropertiesOf(*enemy.ObjectData()).type.value_or(""));
  return kind == Elements::enemies.end() ? enemy.Name() : std::string(kind->second);
}

Json StateOf(const EnemyBehaviour& enemy) {
  Json state;
  state["kind"] = KindOf(enemy);
  state["x"] = enemy.CurrentPosition().x;
  state["y"] = enemy.CurrentPosition().y;
  state["health"] = enemy.HealthPoints();
  state["active"] = enemy.IsActive();
  return state;
}

Json StateOf(const DoorBehaviour& door) {
  Json state = At(door.CurrentPosition());
  state["open"] = door.IsOpen();
  return state;
}

Json StateOf(const CollectibleBehaviour& pickup) {
  Json state = At(pickup.CurrentPosition());
  state["picked"] = pickup.Picked();
  return state;
}

Json StateOf(const SimpleSwitchBehaviour& lever) {
  Json state = At(lever.CurrentPosition());
  state["on"] = lever.IsActivated();
  return state;
}

Json StateOf(const BlockBreakable& block) {
  // Reports the cell that the block is bound for, not one that it is passing through.
  Json state = At(block.Destination());
  state["active"] = block.IsActive();
  return state;
}

Json StateOf(const LandMineBehaviour& mine) {
  // The cell comes from the mine's map object, so the mine must have one.
  Json state = At(mine.ObjectData()->position);
  state["active"] = mine.IsActive();
  return state;
}

Json StateOf(const TurretBehaviour& turret) {
  Json state = At(turret.CurrentPosition());
  state["phase"] = turret.Phase();
  return state;
}

// For lists whose elements act as pointers to the pieces; null ones are skipped. The StateOf
// overloads must stand above both templates: the pieces' types belong to another namespace, so an
// overload declared further down would not be found.
template <class List>
Json StatesOfEach(const List& pieces) {
  Json::Array states;
  for (const auto& piece : pieces) {
    if (piece) states.push_back(StateOf(*piece));
  }
  return states;
}

// For the grid's registries, whose records lead to objects and not to the pieces themselves. A
// record whose object lacks the wanted component is skipped, so a position in the result need not
// match one in the registry.
template <class Behaviour>
Json StatesOf(const RecordList& registry) {
  Json::Array states;
  for (const ObjectRecord& record : registry) {
    if (const auto* piece = ComponentOf<Behaviour>(*record)) states.push_back(StateOf(*piece));
  }
  return states;
}

Json OwnedSkills() {
  Json::Array names;
  // The hero of the world map carries no sword, and so is handed none of the saved skills.
  const std::vector<int>& saved = GameSave::CurrentGame().Skills;
  // On the world map the list comes from the current save, elsewhere from the skills manager. Both
  // hold plain numbers, which the cast turns into enumerators so that names can be printed.
  for (const int skill : OnWorldMap() ? saved : SkillsManager::Instance()->GetSkills()) {
    names.emplace_back(Engine::EnumName(static_cast<SkillMap>(skill)));
  }
  return names;
}

/// What the player sees of a node's blocker: it bars the road, breaks, has broken before their
/// eyes, or was gone when the world map loaded.
Json BlockerState(const LevelBlocker* blocker) {
  if (!blocker) return nullptr;
  // This test comes before any look at the animator, so that a blocker that is switched off counts
  // as "gone" however far its animation got.
  if (!blocker->Self()->ActiveInHierarchy()) return "gone";
  const auto* breaking = blocker->Self()->Child(0)->Get<Engine::Animator>();
  // The animator is off until the blocker starts to break. Once it is on, its normalized time
  // tells the rest: 0.4 is "breaking", 1 or more is "broken".
  if (!breaking->Enabled()) return "bars";
  return breaking->NormalizedTime() < 1 ? "breaking" : "broken";
}

/// Each node by its map: its state and its blocker.
Json Nodes() {
  Json nodes = Json::Members{};
  for (const LevelBlip* node : Engine::World::FindAll<LevelBlip>()) {
    // The map's name is the key, so two nodes with the same map would share one entry, and the
    // later would overwrite the earlier.
    Json& each = nodes[node->LevelMap];
    each["state"] = Engine::EnumName(node->LevelState());
    each["blocker"] = BlockerState(node->LevelBlocker());
  }
  return nodes;
}

/// The rooms that it shows, its floor and where its view stands, in whole pixels.
Json MinimapState(const MinimapManager& minimap) {
  Json state;
  Json::Array rooms;
  for (const auto& room : minimap.SaveElementsState().Rooms) rooms.emplace_back(room.RoomNumber);
  state["rooms"] = rooms;
  state["floor"] = minimap.CurrentFloorIndex();
  const Engine::Vec2 view = minimap.ViewPosition();
  // Rounding hides tiny differences in the view's position: 12.4 is written as 12. Halves go away
  // from zero, so -2.5 becomes -3.
  state["view"] = Json::Array{std::round(view.x), std::round(view.y)};
  return state;
}

}  // namespace

void AddLevelState(Json& state) {
  state["map"] = Level().CurrentMap();
  state["room"] = Level().CurrentRoom();
  // Without a hero the key keeps the null that GameState gave it.
  if (Hero()) state["hero"] = StateOf(*Hero());
  state["enemies"] = StatesOf<EnemyBehaviour>(Grid().GetEnemies());
  state["doors"] = StatesOf<DoorBehaviour>(Grid().getDoors());
  state["switches"] = StatesOf<SimpleSwitchBehaviour>(Grid().getSwitches());
  // Every kind can break. No registry holds them all, so they come in the map's order.
  state["blocks"] = StatesOfEach(Level().TransformObjects()->GetAllInChildren<BlockBreakable>());
  state["mines"] = StatesOfEach(Grid().LandMines());
  state["turrets"] = StatesOfEach(Grid().Turrets());
  state["pickups"] = StatesOf<CollectibleBehaviour>(Grid().getCollectibles());
  state["moves"] = MissionsManager::Instance().Moved;
  state["kills"] = MissionsManager::Instance().EnemyKilled;
  state["time"] = MissionsManager::Instance().Time;
  state["zevezis"] = Grid().ItemManager().ElementCount();
  state["skills"] = OwnedSkills();
  // The world map has nodes and other levels may have a minimap, so the state never holds both
  // keys. Readers have to expect either to be absent.
  if (OnWorldMap()) state["nodes"] = Nodes();
  if (const MinimapManager* minimap = Level().MinimapManager(); minimap && !OnWorldMap()) {
    state["minimap"] = MinimapState(*minimap);
  }
}

}  // namespace Replay
