#pragma once

#include "enemies/common/enemy_behaviour.h"

namespace Drov {

class FourWayLaserController;

inline namespace Enemy {

/// Shoots along its row and column, and keeps its beams cut to length for that.
class ShooterEnemyBehaviour : public EnemyBehaviour {
 public:
  void Start() override;
  Engine::Routine OnPostMovementCalculation() override;
  void Move() override;
  void FinishPosition() override;

 private:
  Engine::Handle<FourWayLaserController> laserController_;
};

}  // namespace Enemy
}  // namespace Drov
