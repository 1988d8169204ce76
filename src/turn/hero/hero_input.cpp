// How presses become moves.

#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "map/level/map_controller.h"
#include "presentation/input/input_locker.h"
#include "presentation/input/input_manager.h"
#include "turn/cycle/turn_manager.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"
#include "turn/skills/skills_manager.h"

namespace Drov::inline Player {
namespace {

/// A direction has been let go once it falls below this.
constexpr float kReleaseThreshold = 0.4f;

const PlayerInputs& Actions() { return InputManager::Instance()->PlayerActions(); }

// The vertical part decides first, and a positive y is up. A zero direction would read as left, so
// callers must pass a real one.
float ValueOf(GridPosition direction) {
  const PlayerInputs& actions = Actions();
  if (direction.y != 0) return (direction.y > 0 ? actions.Up : actions.Down).Value();
  return (direction.x > 0 ? actions.Right : actions.Left).Value();
}

}  // namespace

bool PlayerController::CanMove() const {
  const bool busy = isMoving_ || isTakingDamage_ || waitOmni_;
  const bool changingRoom = Level().EnteringRoom() || !Level().TransitionEnded();
  return isAlive_ && !busy && !changingRoom && !GameGlobalVariables::isPaused &&
         !Grid().InteractingBlock() && !Grid().WillInteractWithTrigger() &&
         Level().AllEnemiesFinishedTurn();
}

bool PlayerController::IsPressed(GridPosition direction) const {
  return ValueOf(direction) > controllersensitivity_;
}

/// Also while the input is locked, or the first press after the lock would count as still held.
void PlayerController::ReleaseLatches() {
  for (Latch& latch : latches_) {
    // A stick that eases off to 0.5 and is pushed again does not count as a second press; it has
    // to fall below 0.4 first.
    if (ValueOf(latch.direction) < kReleaseThreshold) latch.canMove = true;
  }
}

void PlayerController::ReadInput() {
  if (!CanMove()) {
    // A press that comes too early is kept for `ChoosePath`. Only open latches count, so the key
    // still held from the current move does not queue that move again. A later press replaces the
    // one kept.
    const auto pressed = std::ranges::find_if(latches_, [this](const Latch& latch) {
      return latch.canMove && IsPressed(latch.direction);
    });
    if (pressed != latches_.end()) BufferInput(pressed->direction);
    return;
  }

  if (!OnWorldMap() && Grid().HasSword()) CastPressedSkills();
  if (Level().CurrentMapIsShrine() && Actions().Select.WasPressed()) {
    Level().RetryCheckpoint();
  } else {
    ChoosePath();
  }
}

void PlayerController::CastPressedSkills() const {
  const PlayerInputs& actions = Actions();
  if (actions.Skill1.WasPressed()) SkillsManager::Instance()->CastSkill(SkillMap::SHURIKEN);
  if (actions.Skill2.WasPressed()) SkillsManager::Instance()->CastSkill(SkillMap::GLOBAL_STUN);
  if (actions.Skill3.WasPressed()) SkillsManager::Instance()->CastSkill(SkillMap::HEALING);
}

/// Only the first direction is tried, even when it is still held from the last move.
void PlayerController::ChoosePath() {
  for (Latch& latch : latches_) {
    // A buffered direction counts as pressed, so a tap during the last slide still starts a turn
    // after the key is up.
    if (IsPressed(latch.direction) || bufferedMove_ == latch.direction) {
      return MoveToDirection(latch.direction, latch.canMove);
    }
  }
}

// `canMove` refers to the latch itself. Closing it here makes one press give one turn, until
// `ReleaseLatches` opens it again.
void PlayerController::MoveToDirection(GridPosition dir, bool& canMove) {
  if (!canMove) return;
  lastDirectionInput_ = dir;
  TurnManager::Instance()->StartNewTurn(dir);
  canMove = false;
  ResetBuffer();
}

void PlayerController::BufferInput(GridPosition direction) {
  bufferedMove_ = direction;
  // This ease serves a single slide: `ShowSlide` takes it and puts `easeKimMove_` back.
  currentEase_ = easeKimBuffer_;
}

void PlayerController::OnCompleteTouch() {
  // A touch that comes while the hero is busy is dropped, not buffered.
  if (!InputLocker::Locked() && CanMove()) ActionDoor();
}

}  // namespace Drov::inline Player
