/*
 * Enters the types behind the turns themselves under their data names: the turn and interaction
 * managers, the hero, collectibles and doors. It runs after the world group and before the
 * elements.
 */
#include "app/components/component_table.h"
#include "turn/collectibles/collectible_behaviour.h"
#include "turn/cycle/turn_manager.h"
#include "turn/doors/door_animation.h"
#include "turn/doors/door_behaviour.h"
#include "turn/doors/door_icon_script.h"
#include "turn/doors/map_manager.h"
#include "turn/doors/on_door_change_object_handler.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/omni_behaviour.h"
#include "turn/hero/player_controller.h"
#include "turn/hero/player_health_gfx.h"
#include "turn/hero/starting_hero_spawner.h"

namespace Drov {

using Engine::ComponentTable::Add;

void RegisterTurnComponents() {
  Add<TurnManager>("TurnManager");
  Add<InteractionsManager>("InteractionsManager");
  Add<PlayerController>("PlayerController");
  // The hero's health display is entered here with the hero, not with the HUD types.
  Add<PlayerHealthGFX>("PlayerHealthGFX");
  Add<OmniBehaviour>("OmniBehaviour");
  Add<StartingHeroSpawner>("StartingHeroSpawner");
  Add<CollectibleBehaviour>("CollectibleBehaviour");
  Add<SkillCollectibleBehaviour>("SkillCollectibleBehaviour");
  Add<DoorBehaviour>("DoorBehaviour");
  Add<DoorIconScript>("DoorIconScript");
  Add<DoorAnimation>("DoorAnimation");
  // MapManager belongs to the doors by its header's folder and is a different type from
  // MapController, which the map group enters.
  Add<MapManager>("MapManager");
  Add<OnDoorChangeObjectHandler>("OnDoorChangeObjectHandler");
}

}  // namespace Drov
