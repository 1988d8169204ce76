/*
 * Runs the phases of a turn as routines that are resumed frame by frame. Apart from the attack, a
 * phase that goes ahead first empties the set of reports in `BeginPhase`, then calls the enemies
 * and waits until everyone in the roster has reported; attackers take their turns one by one
 * instead. Clashes over a cell are settled at the end of the calculation, while steps are only
 * planned, so moving must come after it.
 */
#include "core/scenes/shortcuts.h"
#include "enemies/common/enemy_behaviour.h"
#include "enemies/roster/enemies_manager.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Enemy {

/// Whatever is left of a phase that was cut short ends here.
void EnemiesManager::BeginPhase() {
  // A calculation still running could otherwise report into the next phase and end its wait too
  // early.
  for (const Engine::RoutineHandle& calculation : calculations_) calculation.Stop();
  calculations_.clear();
  enemiesReady_.Clear();
  isMovePhase_ = false;
}

void EnemiesManager::AddEnemyReady(const EnemyBehaviour* enemy) { enemiesReady_.Add(enemy); }

bool EnemiesManager::AllEnemiesReady() const {
  return std::ranges::all_of(enemies_, [this](const EnemyBehaviour* enemy) {
    // A destroyed enemy counts as ready, so its loss cannot hold up the phase; an empty roster is
    // ready at once.
    return !enemy || std::ranges::count(enemiesReady_.Identities(), enemy->InstanceId()) > 0;
  });
}

Engine::Routine EnemiesManager::CallAndAwaitAll(void (EnemyBehaviour::*operation)()) {
  for (EnemyBehaviour* enemy : EnemiesLastFirst()) {
    if (enemy->IsActive()) {
      (enemy->*operation)();
    } else {
      // Nobody calls an inactive enemy, so the report is made for it, or the wait below would not
      // end while it is in the roster.
      AddEnemyReady(enemy);
    }
  }
  while (!AllEnemiesReady()) co_await Engine::NextFrame();
}

Engine::Routine EnemiesManager::TurnStartEnemiesEvent() {
  BeginPhase();
  // With everyone reported beforehand, the wait after `OnTurnStart` is already met, so this phase
  // does not depend on the enemies' own reports.
  for (const EnemyBehaviour* enemy : enemies_) AddEnemyReady(enemy);
  co_await CallAndAwaitAll(&EnemyBehaviour::OnTurnStart);
}

Engine::Routine EnemiesManager::ResolveEnemiesMovementCalculation() {
  BeginPhase();
  if (enemies_.empty()) co_return;
  for (EnemyBehaviour* enemy : Enemies()) {
    calculations_.push_back(Engine::Scheduler::Run(enemy, enemy->ResolveMovementCalculation()));
  }
  // At least one frame passes, even if all enemies report as soon as they are started.
  do {
    co_await Engine::NextFrame();
  } while (!AllEnemiesReady());

  // Clashes can be judged only once every next position is known, and the enemies are notified
  // only after those positions are settled.
  CheckOverlapingEnemies();
  for (EnemyBehaviour* enemy : EnemiesLastFirst()) enemy->OnEnemiesCalculationReady();
}

Engine::Routine EnemiesManager::MoveEnemies() {
  if (!enemiesShouldMove_) co_return;
  BeginPhase();
  isMovePhase_ = true;
  co_await CallAndAwaitAll(&EnemyBehaviour::Move);
  isMovePhase_ = false;
}

Engine::Routine EnemiesManager::ResolveEnemiesAttack() {
  if (!enemiesShouldMove_) co_return;
  // The loop spans many frames, in which an enemy may be destroyed or the roster change, so it
  // walks its own copy of handles and tests each one again after waiting.
  const std::vector<Engine::Handle<EnemyBehaviour>> attackers(enemies_.rbegin(), enemies_.rend());
  for (const Engine::Handle<EnemyBehaviour>& enemy : attackers) {
    if (!enemy || !enemy->IsActive()) continue;
    enemy->ResolveAttack();
    while (Hero()->IsTakingDamage() ||
           (enemy && (enemy->IsAttacking() || enemy->IsTakingReturnDamage()))) {
      co_await Engine::NextFrame();
    }
  }
}

Engine::Routine EnemiesManager::TurnEndEnemiesEvent() {
  BeginPhase();
  co_await CallAndAwaitAll(&EnemyBehaviour::OnTurnEnd);
}

void EnemiesManager::CheckOverlapingEnemies() {
  EnemyList listCheckEnemies = Grid().ActiveEnemies();
  CheckEnemies(listCheckEnemies);
  // Hits depend on where an enemy will stand, so they are checked after the last clash is
  // resolved.
  for (EnemyBehaviour* enemy : listCheckEnemies) enemy->CheckHitToEntities();
}

/// Whoever gives way goes to the back of the list, and the check begins again.
void EnemiesManager::CheckEnemies(EnemyList& listCheckEnemies) const {
  const auto mustGiveWay = [this](const EnemyBehaviour* enemy) { return MustGiveWay(enemy); };
  while (true) {
    const auto clashing = std::ranges::find_if(listCheckEnemies, mustGiveWay);
    if (clashing == listCheckEnemies.end()) return;
    GiveWay(*clashing);
    // With A and B heading for one cell in the list A, B, C, A gives way and the list becomes B,
    // C, A; B keeps the cell, and A's new choice is checked as well.
    std::rotate(clashing, clashing + 1, listCheckEnemies.end());
  }
}

bool EnemiesManager::MustGiveWay(const EnemyBehaviour* enemy) const {
  // An enemy that stays in its cell never gives way. This also lets the loop in `CheckEnemies`
  // end, since one sent back to its own cell is not picked again.
  return enemy->Speed() != 0 && enemy->NextPosition() != enemy->CurrentPosition() &&
         (HasEnemy(enemy) || HasBlock(enemy->NextPosition()));
}

/// It takes the last free neighbour that is nearer the hero, or else stays.
void EnemiesManager::GiveWay(EnemyBehaviour* enemy) const {
  const GridPosition hero = Hero()->NextPosition();
  const GridPosition own = enemy->CurrentPosition();
  const auto distance = [hero](GridPosition cell) {
    return Engine::Distance(cell.ToVector(), hero.ToVector());
  };
  // This is the fallback, and it also keeps the enemy's old target from counting as taken by
  // itself in the checks below.
  enemy->SetNextPosition(own);
  for (const GridPosition cell : GetNeighborhood(own)) {
    const bool free = cell != hero && !HasEnemy(cell, false) && !HasBlock(cell);
    // With the enemy at (3,3) and the hero at (5,5), right and up are both about 2.24 away against
    // 2.83 now; up comes later in the list and wins.
    if (free && distance(cell) < distance(own)) enemy->SetNextPosition(cell);
  }
}

}  // namespace Drov::inline Enemy
