#pragma once

#include "map/level/map_controller.h"
#include "map/minimap/minimap_manager.h"
#include "turn/triggers/areas/on_area_handler.h"

namespace Drov::inline Map {

/// Lifts one of the minimap's masks off its room while the hero stands in the area.
class RoomOverlay : public OnAreaHandler {
 public:
  static void Describe(Engine::Fields<RoomOverlay>& fields) {
    fields.Inherit<OnAreaHandler>().Add("type", &RoomOverlay::type_);
  }

  void Start() override { room_ = MapController::Instance()->CurrentRoom(); }
  void OnDisable() override { OnExitBehaviour(); }

 protected:
  void OnEnterBehaviour() override { MinimapManager::SetOverlayActive(room_, type_, false); }
  void OnExitBehaviour() override { MinimapManager::SetOverlayActive(room_, type_, true); }

 private:
  MinimapOverlay::OverlayType type_ = MinimapOverlay::OverlayType::LEFT;
  int room_ = 0;
};

}  // namespace Drov::inline Map
