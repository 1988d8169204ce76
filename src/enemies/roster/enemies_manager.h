#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/framework/holders.h"
#include "core/framework/singleton.h"
#include "core/grid/grid_position.h"

namespace Drov::inline Enemy {

class EnemyBehaviour;
class SentryBotEnemyBehaviour;

/// The roster: takes the room's enemies through the phases of a turn.
class EnemiesManager : public Singleton<EnemiesManager> {
 public:
  using EnemyList = std::vector<EnemyBehaviour*>;
  /// A sentry bot's `id`. Having none is not the same as having an empty one.
  using GroupId = std::optional<std::string>;

  static void Describe(Engine::Fields<EnemiesManager>& fields);

  void Awake() override;

  // The roster (enemies_manager.cpp)

  /// Those that were active when the turn began and have not died since, in the order they entered
  /// the room. It is a copy, so they may die while it is walked.
  EnemyList Enemies() const;
  /// The same from last to first, the order in which they act.
  EnemyList EnemiesLastFirst() const;
  void RefreshEnemies();
  void RemoveEnemy(const EnemyBehaviour* enemy);
  /// It joins the roster at the next refresh.
  EnemyBehaviour* SpawnEnemy(Engine::Object* enemyInstance, GridPosition position,
                             bool isSummonMinion);
  EnemyBehaviour* SpawnEnemy(Engine::Object* enemyInstance, Engine::Vec2 position,
                             bool isSummonMinion) {
    return SpawnEnemy(enemyInstance, GridPosition(position), isSummonMinion);
  }
  /// Takes the dead out of the room's registry, and hides their remains.
  void RemoveInactiveEnemies();
  void DestroyEnemy(const EnemyBehaviour* enemy);

  /// Those doomed in this turn.
  int EnemiesKilledThisTurn() const { return enemiesKilledThisTurn_; }
  void SetEnemiesKilledThisTurn(int count) { enemiesKilledThisTurn_ = count; }
  /// How many times faster a step is when it has to be caught up on.
  float MoveSnapModifier() const { return moveSnapModifier_; }

  // Who stands where (enemies_manager.cpp). Whatever moves counts where it is heading.

  EnemyBehaviour* GetEnemyByPos(GridPosition pos) const;
  int EnemiesAlive() const;
  /// Another one is heading for the same cell.
  bool HasEnemy(const EnemyBehaviour* enemy) const;
  bool HasEnemy(GridPosition position, bool checkCurrentPos) const;
  /// Any obstacle, walls included.
  bool HasBlock(GridPosition position) const;
  static std::array<GridPosition, 4> GetNeighborhood(GridPosition position);

  // The phases, in the order of a turn (enemy_phases.cpp)

  Engine::Routine TurnStartEnemiesEvent();
  Engine::Routine ResolveEnemiesMovementCalculation();
  Engine::Routine MoveEnemies();
  /// One after another.
  Engine::Routine ResolveEnemiesAttack();
  Engine::Routine TurnEndEnemiesEvent();

  /// The hero's move was accepted; otherwise nobody moves or attacks.
  bool EnemiesShouldMove() const { return enemiesShouldMove_; }
  void SetEnemiesShouldMove(bool should) { enemiesShouldMove_ = should; }
  /// An enemy counts once in a phase, however often it reports.
  void AddEnemyReady(const EnemyBehaviour* enemy);
  bool AllEnemiesReady() const;
  bool IsMovePhase() const { return isMovePhase_; }

  // Sentry bots (sentry_groups.cpp)

  std::vector<SentryBotEnemyBehaviour*> SentryBots() const;
  /// Marks the bots of that group to wake.
  void CalcSentrybotsAwakeningWithId(const GroupId& id, float awakeningTime, bool awakeOnDamage);
  /// Wakes every marked bot at once or, after the stored delay, those that the hero has marked.
  void ResolveSentrybotsAwakening(bool awakeOnDamage);
  bool HasStandbotAliveWithId(const GroupId& id) const;

 private:
  void BeginPhase();
  /// Calls each active enemy, and waits until all have reported.
  Engine::Routine CallAndAwaitAll(void (EnemyBehaviour::*operation)());
  void CheckOverlapingEnemies();
  void CheckEnemies(EnemyList& listCheckEnemies) const;
  bool MustGiveWay(const EnemyBehaviour* enemy) const;
  void GiveWay(EnemyBehaviour* enemy) const;
  Engine::Routine WakeSentrybots(bool awakeOnDamage);

  float moveSnapModifier_ = 2;
  std::vector<Engine::Handle<EnemyBehaviour>> enemies_;
  Holders enemiesReady_;
  /// The enemies' own routines of the calculation phase.
  std::vector<Engine::RoutineHandle> calculations_;
  bool isMovePhase_ = false;
  bool enemiesShouldMove_ = false;
  int enemiesKilledThisTurn_ = 0;
  float sentryAwakeningTime_ = 0;
};

}  // namespace Drov::inline Enemy
