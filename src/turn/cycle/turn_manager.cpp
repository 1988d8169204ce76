#include "turn/cycle/turn_manager.h"

#include "core/scenes/shortcuts.h"
#include "core/settings/game_prefs.h"
#include "enemies/roster/enemies_manager.h"
#include "map/camera/letterbox_manager.h"
#include "map/level/map_controller.h"
#include "presentation/input/input_locker.h"
#include "presentation/input/input_manager.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov {
namespace {

EnemiesManager& Roster() { return *EnemiesManager::Instance(); }

/// Never waits, but a turn that has been cut short does not get past it. It follows every phase
/// that may end the turn without being a routine itself.
Engine::Routine UnlessCutShort() { co_return; }

}  // namespace

void TurnManager::OnEnable() {
  MapController::OnPlayerSpawn.Subscribe(this, &TurnManager::SetPlayer);
  PlayerController::OnPlayerDeath.Subscribe(this, &TurnManager::Clear);
}

void TurnManager::OnDisable() {
  MapController::OnPlayerSpawn.Unsubscribe(this);
  PlayerController::OnPlayerDeath.Unsubscribe(this);
  StopAllRoutines();
  turnRunning_ = false;
}

void TurnManager::SetPlayer() { player_ = Hero(); }

void TurnManager::StartNewTurn(GridPosition direction) {
  EndTurn();
  Roster().RefreshEnemies();
  LetterboxManager::Instance()->HideLetterbox(this);
  turnRunning_ = true;
  StartRoutine(NewTurn(direction));
  InputManager::Instance()->ResetCompleteTouch();
}

/// The turn is this component's only routine. It has no handle yet during its first step, in which
/// a door may already end it.
void TurnManager::EndTurn() {
  if (!std::exchange(turnRunning_, false)) return;
  StopAllRoutines();
  Engine::Scheduler::Run(&Roster(), Roster().TurnEndEnemiesEvent());
}

Engine::Routine TurnManager::NewTurn(GridPosition direction) {
  validAction_ = true;
  Roster().SetEnemiesKilledThisTurn(0);
  Grid().SetWillInteractWithTrigger(false);

  co_await Roster().TurnStartEnemiesEvent();
  Level().FinishTurn();
  co_await ResolveMovementCalculation(direction);
  if (validAction_) co_await MoveAll();
  co_await Roster().TurnEndEnemiesEvent();

  // A pause menu opened during the turn holds the input until it is closed.
  if (!GamePrefs::Paused()) InputLocker::UnlockInput(this);
  LetterboxManager::Instance()->HideLetterbox(this);
  turnRunning_ = false;
}

Engine::Routine TurnManager::ResolveMovementCalculation(GridPosition direction) {
  co_await player_->ResolveMovementCalculation(direction);
  Roster().SetEnemiesShouldMove(validAction_);
  if (!validAction_) co_return;

  co_await Roster().ResolveEnemiesMovementCalculation();
  Grid().CalcTurretsPhase();
  Grid().SetTurretsReady(false);
}

Engine::Routine TurnManager::MoveAll() {
  Grid().ResetCameraAreaInteraction();
  Grid().UpdateMineTurn();
  if (Grid().WillActivateMine()) InputLocker::LockInput();
  co_await Grid().ResolveBlocksInteraction();
  Roster().ResolveSentrybotsAwakening(false);
  co_await player_->Move();
  Level().ResolvePositionTriggers();
  co_await UnlessCutShort();

  Grid().CheckMinesActivation();
  if (!Roster().Enemies().empty()) co_await Roster().MoveEnemies();
  while (Grid().OnMineExplosion()) co_await Engine::NextFrame();
  Grid().RunTurretsPhase();
  co_await UnlessCutShort();
  if (!Roster().Enemies().empty()) co_await Roster().ResolveEnemiesAttack();
}

}  // namespace Drov
