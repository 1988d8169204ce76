#include <algorithm>

#include "core/scenes/shortcuts.h"
#include "enemies/common/enemy_behaviour.h"
#include "enemies/path/enemy_pathfinding.h"
#include "enemies/roster/enemies_manager.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Enemy {
namespace {

using Flag = AnimatorMap::Bool;

/// A further step in the same turn must leave a cell between the enemy and the hero.
constexpr int kCellsLeftForAnotherStep = 3;

}  // namespace

void EnemyBehaviour::ReportReady() { EnemiesManager::Instance()->AddEnemyReady(this); }

void EnemyBehaviour::ReportMoved() {
  if (EnemiesManager::Instance()->IsMovePhase()) ReportReady();
}

Engine::Routine EnemyBehaviour::ResolveMovementCalculation() {
  if (speed_ > 0 && !willTakeOmni_ && !stopNextTurn_ && IsActive() && !willDie_) {
    const int deliveredBefore = pathsDelivered_;
    Self()->Get<EnemyPathfinding>()->RequestPath();
    while (pathsDelivered_ == deliveredBefore) co_await Engine::NextFrame();
  }
  co_await OnPostMovementCalculation();
}

Engine::Routine EnemyBehaviour::OnPostMovementCalculation() {
  ReportReady();
  co_return;
}

void EnemyBehaviour::OnCompletePathMove(const Path& path) {
  previousPath_ = std::exchange(currentPath_, path.Positions);
  ++pathsDelivered_;
  if (std::ssize(currentPath_) < stepCount_) return;
  const GridPosition cell = currentPath_[stepCount_ - 1];
  if (cell != Hero()->NextPosition()) SetNextPosition(cell);
}

void EnemyBehaviour::Move() { Move(willTakeDamage_ || healthPoints_ <= 0); }

void EnemyBehaviour::Move(bool wontMove) {
  if (!IsActive()) return;
  if (wontMove || speed_ == 0 || currentPath_.empty() || willStun_ || stopNextTurn_) {
    ReportMoved();
  } else {
    Engine::Scheduler::Run(this, DoMove());
  }
}

Engine::Routine EnemyBehaviour::DoMove() {
  while (willLoseShield_) co_await Engine::NextFrame();
  StopAnimation(Flag::HIT);
  StopAnimation(Flag::HIT_SLASH);
  if (NextPosition() == CurrentPosition()) {
    OnCompleteTween(true);
  } else {
    StepToNextCell(movTime_, true);
  }
}

/// The cell is taken as the step begins.
void EnemyBehaviour::StepToNextCell(float seconds, bool setReady) {
  Grid().MoveObject(ObjectData(), NextPosition());
  MoveTransform(NextPosition(), seconds).OnComplete(this, [this, setReady] {
    OnCompleteTween(setReady);
  });
  StartWalk();
}

void EnemyBehaviour::StartWalk() {
  PlayAnimation(Flag::WALK);
  isMoving_ = true;
}

void EnemyBehaviour::OnCompleteTween(bool setReady) {
  if (speed_ == 0) return;
  if (stepCount_ != speed_ && std::ssize(currentPath_) - stepCount_ >= kCellsLeftForAnotherStep) {
    ++stepCount_;
    WalkNextStep();
    return;
  }
  stepCount_ = 1;
  StopAnimation(Flag::WALK);
  isMoving_ = false;
  if (setReady) ReportMoved();
}

void EnemyBehaviour::WalkNextStep() {
  const GridPosition cell = currentPath_[stepCount_ - 1];
  const bool struckOnTheWay = stopNextTurn_ || willStun_ || willTakeDamage_ || healthPoints_ <= 0;
  // An enemy that gave way stands off its path, and the path's next cell may then be two cells
  // away or across a corner: it walks no further this turn rather than leap.
  const auto beside = EnemiesManager::GetNeighborhood(CurrentPosition());
  const bool oneStepAway = std::ranges::find(beside, cell) != beside.end();
  // The path may be an earlier turn's, and the hero or a block may stand on it by now.
  const EnemiesManager& roster = *EnemiesManager::Instance();
  const bool taken =
      cell == Hero()->NextPosition() || roster.HasEnemy(cell, false) || roster.HasBlock(cell);
  if (struckOnTheWay || !oneStepAway || taken) {
    stepCount_ = speed_;
    OnCompleteTween(true);
    return;
  }
  SetNextPosition(cell);
  Move();
  CheckHitPlayer();
}

void EnemyBehaviour::OnTurnEnd() {
  if (resetStun_) DisableStun();
  ReportReady();
}

void EnemyBehaviour::FinishTurn() {
  if (!IsActive()) return;
  if (!stopNextTurn_ && !willTakeDamage_) FinishPosition();
  if (GetAnimationBool(Flag::HIT)) FinishEnemyHit();
  if (GetAnimationBool(Flag::HIT_SLASH)) FinishEnemyHitSlash();
  if (GetAnimationBool(Flag::SHIELD)) FinishEnemyShield();
  if (GetAnimationBool(Flag::ATTACK)) FinishEnemyAttack();
  if (GetAnimationBool(Flag::DEATH)) FinishDeath();
}

bool EnemyBehaviour::HasPlannedStep() const {
  return !currentPath_.empty() && NextPosition() != CurrentPosition();
}

/// When a hit hurries a step of the move phase, the phase is still waiting for that step.
void EnemyBehaviour::FinishPosition() {
  if (!HasPlannedStep()) return;
  const EnemiesManager& roster = *EnemiesManager::Instance();
  StepToNextCell(movTime_ / roster.MoveSnapModifier(), roster.IsMovePhase());
}

}  // namespace Drov::inline Enemy
