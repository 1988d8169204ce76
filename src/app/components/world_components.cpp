/*
 * Enters the world map types under their data names, along with the intro and the HUD panels for
 * player and stage. The blocks keep these three subjects apart. The function only adds entries,
 * and runs between the map and the turn groups.
 */
#include "app/components/component_table.h"
#include "core/startup/intro_animation_handler.h"
#include "map/camera/camera_area_handler.h"
#include "map/world/fade_script.h"
#include "map/world/level_blip.h"
#include "map/world/level_blip_description.h"
#include "map/world/level_blocker.h"
#include "map/world/scene_switches.h"
#include "map/world/shrine_animation.h"
#include "map/world/world_map_properties.h"
#include "presentation/hud/panels/hud_player_info.h"
#include "presentation/hud/panels/hud_worldmap.h"

namespace Drov {

using Engine::ComponentTable::Add;

void RegisterWorldComponents() {
  Add<IntroAnimationHandler>("IntroAnimationHandler");
  Add<IntroScript>("IntroScript");

  Add<CameraAreaHandler>("CameraAreaHandler");
  Add<DisableIfShrine>("DisableIfShrine");
  Add<FadeScript>("FadeScript");
  Add<FinalLevelCheckObjectActivator>("FinalLevelCheckObjectActivator");
  Add<LevelBlip>("LevelBlip");
  Add<LevelBlipDescription>("LevelBlipDescription");
  Add<LevelBlocker>("LevelBlocker");
  Add<ShrineAnimation>("ShrineAnimation");
  Add<WorldMapProperties>("WorldMapProperties");

  // The sidebar and pause variants are types of their own, so HUDStage, HUDStagePause and
  // HUDStageSidebar each need a line.
  Add<HUDPlayerInfo>("HUDPlayerInfo");
  Add<HUDPlayerInfoSidebar>("HUDPlayerInfoSidebar");
  Add<HUDSidebar>("HUDSidebar");
  Add<HUDStage>("HUDStage");
  Add<HUDStagePause>("HUDStagePause");
  Add<HUDStageSidebar>("HUDStageSidebar");
  Add<HUDWorldmap>("HUDWorldmap");
  // PlayerInfo and StageInfo carry no HUD prefix and are distinct from HUDPlayerInfo and HUDStage
  // above.
  Add<PlayerInfo>("PlayerInfo");
  Add<StageInfo>("StageInfo");
}

}  // namespace Drov
