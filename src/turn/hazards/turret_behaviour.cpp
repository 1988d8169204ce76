/*
 * Drives a turret's cycle of shots and turns, with `phase_` and `currentDirection_` as the state
 * its steps share. `Awake` finds the laser controller, which `Start` then sets up by way of
 * `Assemble`. In a turn `CalcPhase` fits the beams and marks targets, and `RunPhase` shoots or
 * turns. `RunPhase` ends by advancing `phase_`, so `CalcPhase` has to run before it to see the
 * same phase.
 */
#include "turn/hazards/turret_behaviour.h"

#include "core/scenes/shortcuts.h"
#include "engine/animation/animator.h"
#include "map/camera/camera_controller.h"
#include "presentation/sorting/multi_part_layer_arranger.h"
#include "turn/cross/four_way_laser_controller.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline Element {

void TurretBehaviour::Describe(Engine::Fields<TurretBehaviour>& fields) {
  fields.Inherit<Hazard>().Add("animator", &TurretBehaviour::animator_);
}

void TurretBehaviour::Awake() {
  Hazard::Awake();
  laserController_ = Self()->GetInChildren<FourWayLaserController>();
  if (laserController_) laserController_->Init();
}

void TurretBehaviour::Start() {
  Hazard::Start();
  if (explosionGFX_) explosionGFX_->SetActive(false);
  Assemble(phase_);
}

void TurretBehaviour::Assemble(int phase) {
  SetPhase(phase);
  if (IsShootingPhase())
    currentDirection_ = phase_ == 0 ? Direction::Vertical : Direction::Horizontal;
  SetupLaser();
  if (auto* arranger = Self()->Get<MultiPartLayerArranger>()) {
    arranger->ChangeLayerWithOffset(MultiPartLayerArranger::kStandingOffset, true);
  }
}

void TurretBehaviour::SetPhase(int phase) {
  // The second modulo brings negative numbers into range too: -1 gives (-1 + 4) % 4 = 3, and 4
  // gives 0.
  phase_ = (phase % numPhases + numPhases) % numPhases;
  if (animator_) animator_->SetInt("phase", phase_);
}

void TurretBehaviour::SetupLaser() {
  if (!laserController_) return;
  laserController_->SetupLaser(CurrentPosition(), false);
  laserController_->DoLaserScale(CurrentPosition());
}

void TurretBehaviour::ChangeDirection(Direction direction) {
  currentDirection_ = direction;
  SetupLaser();
}

void TurretBehaviour::CalcPhase() {
  SetupLaser();
  if (IsShootingPhase()) MarkTargets({&currentDirection_, 1});
}

void TurretBehaviour::RunPhase() {
  if (IsShootingPhase()) {
    Shoot();
  } else {
    // Phase 1 swings to the row that phase 2 shoots along, and phase 3 back to the column for
    // phase 0.
    ChangeDirection(phase_ == 1 ? Direction::Horizontal : Direction::Vertical);
  }
  UpdatePhase();
}

void TurretBehaviour::Shoot() {
  using Intensity = CameraShakeMap::Intensity;
  Grid().PlayParticleGFX(explosionGFX_, true);
  CameraController::Instance()->ShakeCamera(Intensity::VeryStrong, CameraShakeMap::Duration::Short,
                                            Intensity::Weak);
  HitTargets(0);
}

}  // namespace Drov::inline Element
