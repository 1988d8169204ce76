#pragma once

#include <limits>

#include "engine/scene/object.h"
#include "presentation/text/hud_text_map.h"

namespace Drov::inline Map {

/// One floor of a level's minimap; its children are the rooms' tiles.
class MinimapFloor : public Engine::Component {
 public:
  /// How far the view may pan. They start inside out, so that the first room sets all four.
  struct Bounds {
    static constexpr int kFar = std::numeric_limits<int>::max();

    int Left = kFar;
    int Right = -kFar;
    int Top = -kFar;
    int Bottom = kFar;
  };

  static void Describe(Engine::Fields<MinimapFloor>& fields) {
    fields.Add("floorNameCode", &MinimapFloor::floorNameCode_);
  }

  HUDTextMap FloorNameCode() const { return floorNameCode_; }
  void SetActive(bool active) { Self()->SetActive(active); }

  const Bounds& GetBounds() const { return bounds_; }
  void Setup() { bounds_ = {}; }
  void WidenBounds(int x, int y) {
    bounds_ = {std::min(bounds_.Left, x), std::max(bounds_.Right, x), std::max(bounds_.Top, y),
               std::min(bounds_.Bottom, y)};
  }

  bool Revealed = false;
  /// The view position that centres the room revealed last.
  Engine::Vec2 LastRevealedRoom;

 private:
  HUDTextMap floorNameCode_ = HUDTextMap::MINIMAP_GROUND;
  Bounds bounds_;
};

}  // namespace Drov::inline Map
