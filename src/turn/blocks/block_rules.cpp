/*
 * The block half of InteractionsManager. ResolveBlocksCalculation applies a push or break to the
 * rules and notes the block; ResolveBlocksInteraction starts the hero's animation and waits for
 * `interactingBlock_` to empty. PushBlock or BreakBlock shows the result in between and schedules
 * the end of the interaction. InteractWithBlock does the visible part directly, with no noted
 * block and no wait.
 */
#include "core/scenes/shortcuts.h"
#include "turn/blocks/block_breakable.h"
#include "turn/blocks/block_movable.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Map {
namespace {

/// Seconds from the hero's blow until the turn goes on.
constexpr float kFollowThrough = 0.1f;

void AnimateHeroAgainst(const Engine::Object& block) {
  using Trigger = AnimatorMap::Trigger;
  Hero()->SetAnimationTrigger(block.Get<BlockMovable>() ? Trigger::PUSH : Trigger::BREAK);
}

/// The block owns the call, so that it cannot outlast the room.
void EndInteractionSoon(BaseComponent& block) {
  block.Invoke([] { Grid().StopBlockInteraction(); }, kFollowThrough);
}

}  // namespace

void InteractionsManager::AddBreakable(BlockBreakable* block) {
  if (!block->ShouldReset) breakableProperties_.emplace_back(block);
}

void InteractionsManager::AddMovable(BlockMovable* block) {
  movableProperties_.emplace_back(block);
}

int InteractionsManager::ResolveBlocksCalculation(const ObjectProperties& currentObj,
                                                  GridPosition direction) {
  // Movable is tested first because a movable block may carry a BlockBreakable too, and here it
  // must be pushed, not broken. A record without a BlockMovable must have a BlockBreakable.
  if (auto* movable = ComponentOf<BlockMovable>(currentObj)) {
    // A refused push leaves before the block is noted, so no hero animation or wait follows from
    // it.
    if (movable->CalcBlockMovement(direction) <= 0) return 0;
  } else {
    ComponentOf<BlockBreakable>(currentObj)->CalcBreak();
  }
  // The first block noted is kept with its direction until the interaction ends; a later one still
  // has its rules applied.
  if (!interactingBlock_) SetInteractingBlock(currentObj.instance, direction);
  return 0;
}

Engine::Routine InteractionsManager::ResolveBlocksInteraction() {
  if (interactingBlock_) AnimateHeroAgainst(*interactingBlock_);
  while (interactingBlock_) co_await Engine::NextFrame();
}

void InteractionsManager::SetInteractingBlock(Engine::Object* block, GridPosition direction) {
  interactingBlock_ = block;
  interactingBlockDirection_ = direction;
}

void InteractionsManager::PushBlock() {
  // Does nothing without a noted block, or when that block cannot be pushed.
  auto* block = interactingBlock_ ? interactingBlock_->Get<BlockMovable>() : nullptr;
  if (!block) return;
  block->MoveBlock(interactingBlockDirection_);
  EndInteractionSoon(*block);
}

void InteractionsManager::BreakBlock() {
  auto* block = interactingBlock_ ? interactingBlock_->Get<BlockBreakable>() : nullptr;
  if (!block) return;
  block->TakeDamage();
  EndInteractionSoon(*block);
}

void InteractionsManager::InteractWithBlock(const BaseEntity& entity, GridPosition direction) {
  AnimateHeroAgainst(*entity.Self());
  if (auto* movable = entity.Self()->Get<BlockMovable>()) {
    movable->MoveBlock(direction);
  } else if (auto* breakable = entity.Self()->Get<BlockBreakable>()) {
    breakable->TakeDamage();
  }
}

}  // namespace Drov::inline Map
