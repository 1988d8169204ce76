/*
 * Runs a boss through cycles of summoning and vulnerability, up to a final phase.
 * DoVulnerablePhase locks the input, OnVulnerableReady walks him out, and his arrival unlocks it.
 * A slash then closes the cycle in TakeDamage, and FinishEnemyHitSlash sends him home and summons
 * again. Once his health is at or below `finalPhaseLifeCap_`, the same method starts the final
 * phase, in which most overrides defer to the base class.
 */
#include "enemies/bosses/cyberlich/boss_cyberlich_behaviour.h"

#include "core/scenes/shortcuts.h"
#include "presentation/developer/debug_variables.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/screens/director/director_map.h"
#include "turn/cycle/turn_manager.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Enemy {
namespace {

using Boss = BossCyberlichBehaviour;

int Capped(int damage) {
  // With the flag set, 5 becomes 1 and 0 stays 0. Both damage methods apply it, and capping twice
  // changes nothing.
  return DebugVariables::DebugFlags[DebugVariables::Flags::BOSS_CAP_HEALTH] ? std::min(damage, 1)
                                                                            : damage;
}

}  // namespace

void Boss::Describe(Engine::Fields<Boss>& fields) {
  fields.Inherit<SummonerBossBehaviour>()
      .Add("invulPhaseDeltaMovement", &Boss::invulPhaseDeltaMovement_)
      .Add("summonPhaseMoveSpeed", &Boss::summonPhaseMoveSpeed_)
      .Add("finalPhaseLifeCap", &Boss::finalPhaseLifeCap_)
      .Add("vulnerableAudio", &Boss::vulnerableAudio_)
      .Add("idleTableAudio", &Boss::idleTableAudio_)
      .Add("BossCycles", &Boss::bossCycles_);
}

void Boss::Start() {
  SummonerBossBehaviour::Start();
  previousPhase_ = Phase::VULNERABLE;
  flashScreenParams_ = DirectorMap::Params::BOSS_CYBERLICH;
  SetIsInvulnerable(true);
  // Both cells are fixed once here, and every later walk goes between them. With the default
  // offset of (0, 1), a home of (7, 5) gives (7, 6).
  normalPos_ = NextPosition();
  vulnerablePos_ = normalPos_ + GridPosition(invulPhaseDeltaMovement_);
  SetFacePlayer(false);
  PrepareCycles(bossCycles_);
}

void Boss::OnDisable() {
  SummonerBossBehaviour::OnDisable();
  // Event2 and Event3 start loops, which must not outlast the boss.
  loopAudio_.Stop();
}

void Boss::Event1() {
  // Uses `currentCycle_` as it stands when the event fires, so DoFinalPhase can still change which
  // minions appear.
  AfterSummonMinionAnimation(bossCycles_[currentCycle_].minions,
                             PoolMap::CYBERLICH_ENEMY_SPAWN_PARTICLE);
  StopSummonAnimation();
  if (currentPhase_ == Phase::FINAL) PlayAnimation(AnimatorMap::Bool::HAVE_SWORD);
}

Engine::Routine Boss::ResolveMovementCalculation() {
  if (currentPhase_ == Phase::FINAL) {
    co_await SummonerBossBehaviour::ResolveMovementCalculation();
  } else {
    StayPut();
  }
}

void Boss::DoVulnerablePhase() {
  SetIsInvulnerable(false);
  loopAudio_.Stop();
  // The final phase has no walk, and so no arrival that would undo the lock, the zoom and the
  // hidden life bar below.
  if (currentPhase_ == Phase::FINAL) return;
  SummonerBossBehaviour::DoVulnerablePhase();
  LockInput();
  ZoomIn();
  Hud().HideBossLife();
}

void Boss::OnVulnerableReady() {
  MoveToPos(VulnerableCell()).OnComplete(this, [this] { OnCompletePosMovement(); });
}

/// The room may be cleared while the hero stands where he was going, by a skill or at the end of a
/// slash: he stops a cell short. Over a hero on the rest of the way he hops, as he leaves his stage
/// with a leap.
GridPosition Boss::VulnerableCell() const {
  // The sign of the way: -1, 0 or 1 on each axis.
  const auto towards = [](int from, int to) { return (to > from) - (to < from); };
  const GridPosition back(towards(vulnerablePos_.x, normalPos_.x),
                          towards(vulnerablePos_.y, normalPos_.y));
  const PlayerController& hero = *Hero();
  GridPosition cell = vulnerablePos_;
  // The hero's next cell counts too, as he may be on the move. With home (7, 5), the target (7, 7)
  // and the hero on it, the step is (0, -1) and the result (7, 6). Home itself is accepted without
  // a test, which ends the search.
  while (cell != normalPos_ && (cell == hero.CurrentPosition() || cell == hero.NextPosition())) {
    cell = cell + back;
  }
  return cell;
}

void Boss::OnCompletePosMovement() {
  RearrangeOrder();
  Hud().ShowBossLife();
  UnlockInput();
}

Engine::Tween Boss::MoveToPos(GridPosition pos) {
  // The next position and the grid change at once; the tween returned below only brings the
  // visible object after them.
  SetNextPosition(pos);
  Grid().MoveObject(ObjectData(), pos);
  // A share below 1 lengthens the walk: 0.35 s at 0.7 takes 0.5 s. The share must be above 0.
  return MoveTransform(pos, movTime_ / summonPhaseMoveSpeed_);
}

void Boss::ResolveDamageCalculation(AttackType attackType, int dmgValue, bool stun,
                                    bool countIfKilled) {
  SummonerBossBehaviour::ResolveDamageCalculation(attackType, Capped(dmgValue), stun,
                                                  countIfKilled);
}

void Boss::TakeDamage(int damageValue, AttackType attackType, bool stun) {
  // Just a slash closes the cycle. Other attacks, and every hit in the final phase, go straight to
  // the base class.
  if (attackType == AttackType::SLASH && currentPhase_ != Phase::FINAL) {
    LockInput();
    ZoomIn();
    cycleOver_ = true;
    SetIsInvulnerable(true);
    TurnManager::Instance()->Clear();
    loopAudio_.Stop();
  }
  SummonerBossBehaviour::TakeDamage(Capped(damageValue), attackType, stun);
}

void Boss::FinishEnemyHitSlash() {
  if (currentPhase_ == Phase::FINAL) return SummonerBossBehaviour::FinishEnemyHitSlash();
  StopAnimation(AnimatorMap::Bool::HIT_SLASH);
  MoveToPos(normalPos_).OnComplete(this, [this] { RearrangeOrder(); });
  DoSummon();
  // The health already reflects the slash: with a cap of 2, a hit from 3 to 2 is enough. It comes
  // after DoSummon so that the phase and vulnerability set there are the ones that stand.
  if (healthPoints_ <= finalPhaseLifeCap_) DoFinalPhase();
}

/// The clip that follows this summon gives the input back.
void Boss::DoFinalPhase() {
  ChangePhase(Phase::FINAL);
  // Jumps to the last cycle, skipping those in between: with 4 cycles the index becomes 3.
  currentCycle_ = numCycles_ - 1;
  SetIsInvulnerable(false);
  SetFacePlayer(true);
}

void Boss::OnPostTeleportEvent() {
  SummonerBossBehaviour::OnPostTeleportEvent();
  DoSummon();
}

}  // namespace Drov::inline Enemy
