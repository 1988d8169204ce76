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
  void SetLeftBound(int x) { bounds_.Left = x; }
  void SetRightBound(int x) { bounds_.Right = x; }
  void SetTopBound(int y) { bounds_.Top = y; }
  void SetBottomBound(int y) { bounds_.Bottom = y; }
  void WidenBounds(int x, int y) {
    if (x < bounds_.Left) SetLeftBound(x);
    if (x > bounds_.Right) SetRightBound(x);
    if (y > bounds_.Top) SetTopBound(y);
    if (y < bounds_.Bottom) SetBottomBound(y);
  }

  bool Revealed = false;
  /// The view position that centres the room revealed last.
  Engine::Vec2 LastRevealedRoom;

 private:
  HUDTextMap floorNameCode_ = HUDTextMap::MINIMAP_GROUND;
  Bounds bounds_;
};

}  // namespace Drov::inline Map
