// A sentry bot's turn: it goes for the hero or, with no way there, for the nearest block.

#include "core/scenes/shortcuts.h"
#include "core/utils/utils_functions.h"
#include "enemies/path/path_request_manager.h"
#include "enemies/roster/enemies_manager.h"
#include "enemies/sentry/sentry_bot_enemy_behaviour.h"
#include "map/camera/letterbox_manager.h"
#include "presentation/input/input_locker.h"
#include "turn/blocks/block_breakable.h"
#include "turn/blocks/block_movable.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Enemy {
namespace {

/// The movable ones first.
std::vector<BlockBreakable*> StandingBlocks() {
  std::vector<BlockBreakable*> blocks;
  for (const BlockMovable* block : Grid().getMovable()) {
    if (block) blocks.push_back(block->Self()->Get<BlockBreakable>());
  }
  blocks.insert(blocks.end(), Grid().getBreakable().begin(), Grid().getBreakable().end());
  std::erase_if(blocks, [](const BlockBreakable* block) { return !block || !block->IsActive(); });
  return blocks;
}

}  // namespace

Engine::Routine SentryBotEnemyBehaviour::ResolveMovementCalculation() {
  if (IsDormant()) {
    ReportReady();
  } else {
    co_await EnemyBehaviour::ResolveMovementCalculation();
  }
}

Engine::Routine SentryBotEnemyBehaviour::OnPostMovementCalculation() {
  if (!currentPath_.empty() ||
      UtilsFunctions::IsTileAdjacent(NextPosition(), Hero()->NextPosition())) {
    if (blockToBreak_) ResetAllStandbotsBlockTarget(blockToBreak_);
  } else if (!IsHeldUp() && !willTakeDamage_) {
    if (!CanWalkOnToBlock()) co_await FindReachableBlocks();
    PlanStepToBlock();
  }
  ReportReady();
}

/// False once the block is pushed or broken, or the bot has been made to leave its path. It then
/// searches again, or its next cell would run on along a path that it does not walk.
bool SentryBotEnemyBehaviour::CanWalkOnToBlock() const {
  if (!HasPathToBlock() || !blockToBreak_->IsActive()) return false;
  const GridPosition step = pathToClosestBlock_[pathStepCounter_];
  return UtilsFunctions::IsTileAdjacent(step, NextPosition()) &&
         !EnemiesManager::Instance()->HasBlock(step);
}

Engine::Routine SentryBotEnemyBehaviour::FindReachableBlocks() {
  ResetBlockTarget(blockToBreak_);
  for (const Engine::Handle<BlockBreakable> block : StandingBlocks()) {
    ++numBlockPathProcessing_;
    PathRequestManager::RequestPath(
        NextPosition(), block->Destination(), this,
        [this, block](const Path& path) { OnCompletePathReachableBlocks(path, block); });
  }
  while (numBlockPathProcessing_ > 0) co_await Engine::NextFrame();
}

void SentryBotEnemyBehaviour::OnCompletePathReachableBlocks(const Path& path,
                                                            BlockBreakable* block) {
  --numBlockPathProcessing_;
  const bool shorter =
      !path.Positions.empty() && path.Positions.size() < pathToClosestBlock_.size();
  if (!pathToClosestBlock_.empty() && !shorter) return;
  pathToClosestBlock_ = path.Positions;
  blockToBreak_ = block;
  pathStepCounter_ = 0;
}

/// The path's last cell is the block's own, so the bot stops short of it.
void SentryBotEnemyBehaviour::PlanStepToBlock() {
  if (pathStepCounter_ + 1 < pathToClosestBlock_.size() && CanWalkOnToBlock()) {
    SetNextPosition(pathToClosestBlock_[pathStepCounter_++]);
  }
}

GridPosition SentryBotEnemyBehaviour::GetBlockToBreakPosition() const {
  return blockToBreak_->Destination();
}

bool SentryBotEnemyBehaviour::HasPathToPlayer() const {
  return !currentPath_.empty() && currentPath_.back() == Hero()->NextPosition();
}

bool SentryBotEnemyBehaviour::HasPathToBlock() const {
  return blockToBreak_ && !pathToClosestBlock_.empty() &&
         pathToClosestBlock_.back() == GetBlockToBreakPosition();
}

void SentryBotEnemyBehaviour::Move() {
  const bool able = !IsDormant() && !IsHeldUp() && !willTakeDamage_ && speed_ != 0;
  if (able && NextPosition() != Hero()->NextPosition() && (HasPathToPlayer() || HasPathToBlock())) {
    Engine::Scheduler::Run(this, DoMove());
    return;
  }
  SetNextPosition(HeldCell());
  ReportMoved();
}

void SentryBotEnemyBehaviour::OnTurnEnd() {
  VisualHitBlock();            // If the turn has ended before the blow.
  HandleObjectsInLaserLine();  // What stopped the beam may have been broken or blown up.
  EnemyBehaviour::OnTurnEnd();
}

void SentryBotEnemyBehaviour::FinishTurn() {
  if (IsDormant()) return;
  EnemyBehaviour::FinishTurn();
  if (GetAnimationBool(AnimatorMap::Bool::AWAKE)) EnemyWokeUp();
}

/// Only steps towards the hero are caught up on.
void SentryBotEnemyBehaviour::FinishPosition() {
  if (currentPath_.empty()) SetNextPosition(HeldCell());
  EnemyBehaviour::FinishPosition();
}

void SentryBotEnemyBehaviour::CheckHitToEntities() {
  CheckHitPlayer();
  CheckHitBlock();
}

void SentryBotEnemyBehaviour::CheckHitPlayer() {
  if (!IsDormant()) EnemyBehaviour::CheckHitPlayer();
}

bool SentryBotEnemyBehaviour::CanReachBlock() const {
  return blockToBreak_ &&
         UtilsFunctions::IsAlignedInsideRange(NextPosition(), GetBlockToBreakPosition(), range_);
}

/// One that cannot strike in this turn must not break the block for the rules either.
void SentryBotEnemyBehaviour::CheckHitBlock() {
  if (!isAgressive_ || IsHeldUp() || !CanReachBlock() || !blockToBreak_->IsActive()) return;
  InputLocker::LockInput();
  willHitBlock_ = true;
  blockToBreak_->CalcBreak();
}

void SentryBotEnemyBehaviour::ResolveAttack() {
  if (!IsActive() || isAttacking_ || IsHeldUp() || !Hero()->IsAlive()) return;
  if (willHitPlayer_) {
    ResolveHitToPlayer();
  } else if (willHitBlock_) {
    ResolveHitToBlock();
  }
}

void SentryBotEnemyBehaviour::ResolveHitToPlayer() {
  willHitPlayer_ =
      UtilsFunctions::IsAlignedInsideRange(NextPosition(), Hero()->NextPosition(), range_);
  if (willHitPlayer_) StartAttack();
}

void SentryBotEnemyBehaviour::ResolveHitToBlock() {
  LetterboxManager::Instance()->ShowLetterbox();
  if (!CanReachBlock()) return;  // The block is broken already; the turn's end shows that.
  isAttacking_ = true;
  Engine::Scheduler::Run(this, WaitForHitAnimation());
}

void SentryBotEnemyBehaviour::VisualHitBlock() {
  if (!std::exchange(willHitBlock_, false) || !blockToBreak_) return;
  blockToBreak_->TakeDamage();
  ResetAllStandbotsBlockTarget(blockToBreak_);
}

void SentryBotEnemyBehaviour::ResetAllStandbotsBlockTarget(const BlockBreakable* block) {
  for (SentryBotEnemyBehaviour* bot : EnemiesManager::Instance()->SentryBots()) {
    bot->ResetBlockTarget(block);
  }
}

void SentryBotEnemyBehaviour::ResetBlockTarget(const BlockBreakable* block) {
  if (blockToBreak_ != block) return;
  blockToBreak_ = nullptr;
  pathToClosestBlock_.clear();
  pathStepCounter_ = 0;
  willHitBlock_ = false;
}

}  // namespace Drov::inline Enemy
