/*
 * Enters the map types under their data names: minimap, rooms, checkpoints, missions and camera.
 * The function touches nothing but the component table. Types for the world map are a separate
 * group, in RegisterWorldComponents.
 */
#include "app/components/component_table.h"
#include "map/camera/camera_controller.h"
#include "map/camera/camera_player_follow.h"
#include "map/camera/camera_reflex.h"
#include "map/camera/camera_shake_gfx.h"
#include "map/camera/letterbox_manager.h"
#include "map/checkpoints/checkpoint_element.h"
#include "map/level/map_controller.h"
#include "map/minimap/minimap_element_handler.h"
#include "map/minimap/minimap_floor.h"
#include "map/minimap/minimap_level.h"
#include "map/minimap/minimap_manager.h"
#include "map/minimap/minimap_overlay.h"
#include "map/minimap/minimap_room.h"
#include "map/minimap/room_overlay.h"
#include "map/missions/mission_text_update.h"
#include "map/missions/missions_menu.h"
#include "map/rooms/room_manager.h"
#include "presentation/hud/hud_minimap.h"
#include "presentation/screens/minimap_screen.h"

namespace Drov {

using Engine::ComponentTable::Add;

void RegisterMapComponents() {
  Add<RoomOverlay>("RoomOverlay");
  // The HUD minimap and the minimap screen have their headers under presentation but are entered
  // here, together with the minimap parts they are named for.
  Add<HUDMinimap>("HUDMinimap");
  Add<MinimapScreen>("MinimapScreen");
  Add<MinimapElementHandler>("MinimapElementHandler");
  Add<MinimapOverlay>("MinimapOverlay");
  Add<MinimapLevel>("MinimapLevel");
  Add<MinimapFloor>("MinimapFloor");
  Add<MinimapRoom>("MinimapRoom");
  Add<MinimapManager>("MinimapManager");
  Add<MapController>("MapController");
  Add<RoomManager>("RoomManager");
  Add<CheckpointElement>("CheckpointElement");
  Add<MissionsMenu>("MissionsMenu");
  Add<MissionTextUpdate>("MissionTextUpdate");
  Add<CameraPlayerFollow>("CameraPlayerFollow");
  // The ShowLetterbox and HideLetterbox clip events call this type through
  // LetterboxManager::Instance().
  Add<LetterboxManager>("LetterboxManager");
  Add<CameraReflex>("CameraReflex");
  Add<CameraShakeGFX>("CameraShakeGFX");
  // CameraAreaHandler is not among these camera entries; the world group adds it.
  Add<CameraController>("CameraController");
}

}  // namespace Drov
