/*
 * The beams are fitted to the enemy's next cell after the path calculation, as a move starts, and
 * when a planned step is hurried. Each override adds this to the base behaviour. `WalkNextStep`
 * calls `Move` again, so further steps refit them too.
 */
#include "enemies/kinds/shooter_enemy_behaviour.h"

#include "turn/cross/four_way_laser_controller.h"

namespace Drov::inline Enemy {

void ShooterEnemyBehaviour::Start() {
  EnemyBehaviour::Start();
  laserController_ = Self()->Get<FourWayLaserController>();
  laserController_->Init();
}

Engine::Routine ShooterEnemyBehaviour::OnPostMovementCalculation() {
  if (IsActive()) laserController_->SetupLaser(NextPosition(), true);
  co_await EnemyBehaviour::OnPostMovementCalculation();
}

void ShooterEnemyBehaviour::Move() {
  EnemyBehaviour::Move();
  if (!IsActive()) return;
  laserController_->SetupLaser(NextPosition(), true);  // It may have had to give way since.
  laserController_->DoLaserScale(NextPosition());
}

void ShooterEnemyBehaviour::FinishPosition() {
  // Asked before the base call, which starts the planned step.
  if (HasPlannedStep()) laserController_->DoLaserScale(NextPosition());
  EnemyBehaviour::FinishPosition();
}

}  // namespace Drov::inline Enemy
