/*
 * Adapts the minimap manager to the screen interface, forwarding each call to it.
 */
#pragma once

#include "map/minimap/minimap_manager.h"
#include "presentation/screens/director/screen_behaviour.h"

namespace Drov::inline Screen {

/// Shows the minimap manager of its own object.
class MinimapScreen : public ScreenBehaviour {
 public:
  static void Describe(Engine::Fields<MinimapScreen>& fields) {
    fields.Action("ChangeFloor", &MinimapScreen::ChangeFloor);
  }

  // Looked up on each call and dereferenced unchecked, so the object must carry a manager.
  Map::MinimapManager& MinimapManager() const { return *Self()->Get<Map::MinimapManager>(); }

  void Show() override {
    Self()->SetActive(true);
    MinimapManager().Show();
  }
  void Hide() override {
    // The manager hides while the object is still active, the reverse of the order in `Show`.
    MinimapManager().Hide();
    Self()->SetActive(false);
  }
  void ChangeFloor(bool down) const { MinimapManager().ChangeFloor(down); }
};

}  // namespace Drov::inline Screen
