#pragma once

#include <optional>
#include <string>
#include <vector>

#include "enemies/common/enemy_behaviour.h"

namespace Drov {

inline namespace Element {
class BlockBreakable;
}

inline namespace Enemy {

/// A guard that stands still and watches its column with a beam. Woken together with the bots of
/// its group, it shuts their doors and hunts the hero, breaking the blocks between them.
class SentryBotEnemyBehaviour : public EnemyBehaviour {
 public:
  static void Describe(Engine::Fields<SentryBotEnemyBehaviour>& fields);

  // Waking and dying (sentry_bot_enemy_behaviour.cpp)

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void Assemble(GridPosition pos, bool isActive, int currentLife) override;

  /// Shared with the other bots of its group, and with the doors they shut.
  const std::optional<std::string>& AwakeId() const { return awakeId_; }
  bool IsAwake() const { return isAwake_; }
  /// For a restore, ahead of `Assemble`.
  void SetIsAwake(bool awake) { isAwake_ = awake; }
  /// Marked to wake. It takes its turns already.
  bool WillAwake() const { return willAwake_; }
  bool AwakeOnDamage() const { return awakeOnDamage_; }
  bool IsDormant() const { return !isAwake_ && !willAwake_; }

  /// Marks it to wake.
  void SetAwake(bool awakeOnDamage);
  /// Seconds until the hero's slide passes its column.
  float CalcAwakeningTime() const;
  void Awaken();
  /// For the end of the waking clip.
  void EnemyWokeUp();

  void ResolveDamageCalculation(AttackType attackType, int dmgValue, bool stun,
                                bool countIfKilled) override;
  void TakeDamage(int damageValue, AttackType attackType, bool stun) override;
  void DeactivateEnemy(bool isDead) override;
  void Kill() override;

  // Hunting (sentry_hunt.cpp)

  Engine::Routine ResolveMovementCalculation() override;
  Engine::Routine OnPostMovementCalculation() override;
  void Move() override;
  void OnTurnEnd() override;
  void FinishTurn() override;
  void FinishPosition() override;

  void CheckHitToEntities() override;
  void CheckHitPlayer() override;
  /// For the rules, the block breaks at once.
  virtual void CheckHitBlock();
  void ResolveAttack() override;
  /// For the attack clip: the block is seen to break.
  virtual void VisualHitBlock();

 private:
  void LockDoors() const;

  // The beam (sentry_beam.cpp)

  /// Cuts or lengthens a watching bot's beam to the first obstacle below.
  void HandleObjectsInLaserLine();
  /// The row of that obstacle; -1 without one.
  int BeamStopRow() const;
  void SpawnLaserFromPosY(int posY);
  void CreateLaserObject(GridPosition cell);
  /// That row's cell, and those below it.
  void RemoveLaserFromPosY(int posY);
  void RenderLaser() const;
  void SwitchOffLaser();

  // Hunting

  /// Where the grid has it, which is the end of a step under way.
  GridPosition HeldCell() const { return ObjectData()->position; }
  bool IsHeldUp() const { return willDie_ || willStun_ || stopNextTurn_; }
  bool HasPathToPlayer() const;
  bool HasPathToBlock() const;
  bool CanWalkOnToBlock() const;
  bool CanReachBlock() const;
  GridPosition GetBlockToBreakPosition() const;
  Engine::Routine FindReachableBlocks();
  void OnCompletePathReachableBlocks(const Path& path, BlockBreakable* block);
  void PlanStepToBlock();
  void ResolveHitToPlayer();
  void ResolveHitToBlock();
  static void ResetAllStandbotsBlockTarget(const BlockBreakable* block);
  void ResetBlockTarget(const BlockBreakable* block);

  Sounds awakeAudio_;
  /// Stretches downwards.
  Engine::Handle<Engine::Object> laserQuad_;

  /// The beam's cells, from the top.
  std::vector<ObjectRecord> lasers_;
  int numBlockPathProcessing_ = 0;
  std::vector<GridPosition> pathToClosestBlock_;
  /// How many of its cells have been walked.
  std::size_t pathStepCounter_ = 0;
  Engine::Handle<BlockBreakable> blockToBreak_;
  bool willHitBlock_ = false;

  std::optional<std::string> awakeId_;
  bool isAwake_ = false;
  bool willAwake_ = false;
  bool awakeOnDamage_ = false;
};

}  // namespace Enemy
}  // namespace Drov
