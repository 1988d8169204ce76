#pragma once

#include "core/grid/grid_position.h"
#include "engine/scene/object.h"

namespace Drov {

struct LaserObjectStruct {
  static void Describe(Engine::Fields<LaserObjectStruct>& fields);

  /// Runs along its own y axis, and is 1.25 cells long at scale 1.
  Engine::Handle<Engine::Object> laserTransform;
  /// Extra length, in cells.
  float offset = 0;
};

/// Stretches the four beams of a turret or a shooter to whatever stops them.
class FourWayLaserController : public Engine::Component {
 public:
  static void Describe(Engine::Fields<FourWayLaserController>& fields);

  /// Hides the beams; the owner's clips show them.
  void Init();
  void SetupLaser(GridPosition from, bool checkPlayerCollision);
  /// Ends the beam that the hero stands in at the hero.
  void CheckPlayerBound(GridPosition from);
  void DoLaserScale(GridPosition from) const;
  static void DoLaserScale(GridPosition from, const LaserObjectStruct& laser,
                           Engine::Vec2 targetPosition);

 private:
  LaserObjectStruct topLaser_;
  LaserObjectStruct leftLaser_;
  LaserObjectStruct rightLaser_;
  LaserObjectStruct bottomLaser_;
  /// For turrets: a low wall ends their shot, so the beam must not be drawn past it.
  bool stopsAtLowWalls_ = false;
  Engine::Vec2 leftBound_;
  Engine::Vec2 rightBound_;
  Engine::Vec2 upperBound_;
  Engine::Vec2 lowerBound_;
};

}  // namespace Drov
