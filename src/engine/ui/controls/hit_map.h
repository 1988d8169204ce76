#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

class Selectable;

/// Where the controls and the graphics that block them are on the screen at this moment, in pixels.
class HitMap {
 public:
  HitMap();

  /// The front control at the point, usable or not; null if there is none or it is blocked.
  Selectable* ControlAt(Vec2 point) const;
  /// Whether a control or a blocking graphic lies at the point.
  bool Covers(Vec2 point) const { return FrontAt(point) != nullptr; }
  /// The usable controls whose middle nothing covers, back to front.
  std::vector<Selectable*> Reachable() const;
  /// The reachable, navigable control that a step from `from` leads to, or null.
  Selectable* Nearest(const Selectable& from, Vec2 direction) const;

 private:
  struct Area {
    Selectable* control;  ///< Null for a blocking graphic.
    Rect bounds;
    std::optional<Rect> clip;
  };

  const Area* FrontAt(Vec2 point) const;
  bool IsReachable(const Area& area) const;

  std::vector<Area> areas_;
};

}  // namespace Engine
