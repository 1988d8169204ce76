#pragma once

#include "turn/hazards/hazard.h"

namespace Engine {
class Animator;
}

namespace Drov {

class FourWayLaserController;

inline namespace Element {

/// Takes one of four phases a turn: it shoots along its column, turns, shoots along its row, and
/// turns back.
class TurretBehaviour : public Hazard {
 public:
  static constexpr int numPhases = 4;

  static void Describe(Engine::Fields<TurretBehaviour>& fields);

  void Awake() override;
  void Start() override;
  /// Any number is taken round the cycle.
  void Assemble(int phase);

  /// The one that the next turn runs.
  int Phase() const { return phase_; }
  /// Marks who the phase will hit.
  void CalcPhase();
  void RunPhase();
  void Shoot();
  /// Stretches the beams to whatever stops them now.
  void SetupLaser();

 private:
  using Direction = FourWayAttackUtils::Direction;

  bool IsShootingPhase() const { return phase_ % 2 == 0; }
  void SetPhase(int phase);
  void UpdatePhase() { SetPhase(phase_ + 1); }
  void ChangeDirection(Direction direction);

  Engine::Handle<Engine::Animator> animator_;
  Engine::Handle<FourWayLaserController> laserController_;
  int phase_ = 0;
  Direction currentDirection_ = Direction::Horizontal;
};

}  // namespace Element
}  // namespace Drov
