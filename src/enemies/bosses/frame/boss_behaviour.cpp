/*
 * Runs the frame of a boss fight: it locks the doors and hides their icons at the start, makes the
 * boss vulnerable once no active enemies or mines are left, steps through the cycles, and opens
 * the room again at the kill. Grid events drive the change to the vulnerable phase, while a
 * finished cycle waits in cycleOver_ until the turn ends. Subclasses add their own steps by
 * overriding CheckStartTrigger and DoVulnerablePhase.
 */
#include "enemies/bosses/frame/boss_behaviour.h"

#include "core/scenes/shortcuts.h"
#include "enemies/bosses/frame/boss_health.h"
#include "enemies/roster/enemies_manager.h"
#include "map/camera/letterbox_manager.h"
#include "map/level/map_controller.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/input/input_locker.h"
#include "presentation/sound/sound_manager.h"
#include "turn/cycle/turn_manager.h"
#include "turn/doors/door_behaviour.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline Enemy {

using Flag = AnimatorMap::Bool;

void BossBehaviour::Describe(Engine::Fields<BossBehaviour>& fields) {
  fields.Inherit<EnemyBehaviour>().Add("loopCycles", &BossBehaviour::loopCycles_);
}

void BossBehaviour::OnEnable() {
  MapController::AfterFinishBackTransition.Subscribe(this, &BossBehaviour::CheckStartTrigger);
  InteractionsManager::OnEnemiesKilled.Subscribe(this, &BossBehaviour::CheckVulnerablePhase);
  InteractionsManager::OnAllMinesExploded.Subscribe(this, &BossBehaviour::CheckVulnerablePhase);
}

void BossBehaviour::OnDisable() {
  MapController::AfterFinishBackTransition.Unsubscribe(this);
  InteractionsManager::OnEnemiesKilled.Unsubscribe(this);
  InteractionsManager::OnAllMinesExploded.Unsubscribe(this);
}

void BossBehaviour::Start() {
  EnemyBehaviour::Start();
  if (IsActive()) {
    OnBossFightStart.Raise();
    Grid().SetOnBossFight(true);
    Grid().SetDoorsLockedCombat(true);
    StartRoutine(SetupAndHideDoorIcons());
  }
  // Covers a boss that starts after the transition has ended, too late to hear
  // AfterFinishBackTransition.
  if (Level().TransitionEnded()) CheckStartTrigger();
  if (Grid().StartTriggerResolved()) PlayAnimation(Flag::AWAKE);
}

Engine::Routine BossBehaviour::SetupAndHideDoorIcons() {
  co_await Engine::NextFrame();  // A door finds its icon as it starts, which may be after the boss.
  for (const ObjectRecord& record : Grid().getDoors()) {
    const DoorIconScript* icon = ComponentOf<DoorBehaviour>(*record)->IconScript();
    if (!icon) continue;
    icon->Self()->SetActive(false);
    doors_.emplace_back(icon->Self());
  }
}

void BossBehaviour::ShowDoorIcons() {
  for (Engine::Object* icon : doors_) {
    if (icon) icon->SetActive(true);
  }
}

void BossBehaviour::SetupHealthGFX(PoolMap gfxPool) {
  if (healthGFXController_) return;
  healthGFXController_ = Self()->Add<BossHealthGFX>();
  healthGFXController_->Setup(maxHealth_, gfxPool);
}

void BossBehaviour::SetFacePlayer(bool value) {
  SetFacesHero(value);
  // Undoes any mirroring left from facing the hero, and keeps the height.
  if (!value) Self()->SetLocalScale({1, Self()->LocalScale().y});
}

void BossBehaviour::LockInput() {
  if (IsActive()) InputLocker::LockInputWithPriority(this, true);
}

void BossBehaviour::UnlockInput() {
  InputLocker::UnlockInput(this);
  LetterboxManager::Instance()->HideLetterbox(this);
}

void BossBehaviour::ZoomIn() { LetterboxManager::Instance()->ShowLetterboxWithPriority(this); }

void BossBehaviour::StayPut() {
  stopNextTurn_ = true;
  ReportReady();
}

void BossBehaviour::ChangePhase(Phase newPhase) {
  // Setting the current phase again changes nothing, so previousPhase_ holds the last phase that
  // differed: MINION, VULNERABLE, VULNERABLE still leaves MINION there.
  if (newPhase != currentPhase_) previousPhase_ = std::exchange(currentPhase_, newPhase);
}

void BossBehaviour::CheckVulnerablePhase() {
  // Two events lead here, and a boss that is already vulnerable must not raise OnPhaseEnd a second
  // time.
  if (!IsActive() || currentPhase_ == Phase::VULNERABLE) return;
  // Either event can come while the other kind of threat remains: with the last enemy dead and one
  // mine left, the phase waits for the mine.
  if (Grid().ActiveEnemiesCount() == 0 && Grid().ActiveLandMineCount() == 0) DoVulnerablePhase();
}

void BossBehaviour::DoVulnerablePhase() {
  willHitPlayer_ = false;
  ChangePhase(Phase::VULNERABLE);
  PlayAnimation(Flag::SCARED);
  OnPhaseEnd.Raise();
}

void BossBehaviour::OnTurnEnd() {
  EnemyBehaviour::OnTurnEnd();
  // The flag is cleared as it is read, so one finished cycle advances the count once, however many
  // turns follow.
  if (!std::exchange(cycleOver_, false)) return;
  // With three cycles the index runs 0, 1, 2, and then returns to 0 if they loop or stays at 2 if
  // not.
  if (currentCycle_ + 1 < numCycles_) {
    ++currentCycle_;
  } else if (loopCycles_) {
    currentCycle_ = 0;
  }
  isAttacking_ = false;
}

void BossBehaviour::TakeDamage(int damageValue, AttackType attackType, bool stun) {
  if (!IsActive()) return;
  // Read before the base class handles the hit, since that may alter the shield. A shielded hit
  // costs no heart and causes no flash or OnTakeDamage.
  const bool shielded = HasShield();
  EnemyBehaviour::TakeDamage(damageValue, attackType, stun);
  StopAnimation(Flag::SCARED);
  if (shielded) return;

  Hud().RemoveBossLife(damageValue);
  ShowFlash(flashScreenParams_);
  if (healthPoints_ > 0) {
    if (healthGFXController_) healthGFXController_->SpawnDamageGFX(damageValue);
    EnemiesManager::Instance()->RemoveInactiveEnemies();
  }
  OnTakeDamage.Raise(std::max(healthPoints_, 0));
}

void BossBehaviour::Kill() {
  TurnManager::Instance()->Clear();
  OnTurnEnd();
  Grid().SetOnBossFight(false);
  Grid().SetDoorsLockedCombat(false);
  ShowDoorIcons();
  EnemyBehaviour::Kill();
  Hud().HideBossLife();
  SoundManager::Instance()->StopTheme();
  OnDefeatBoss.Raise(Level().CurrentMap());
}

/// While a saved room is restored, the roster is still that of the room before.
void BossBehaviour::DeactivateEnemy(bool isDead) {
  Engine::Tween::KillTarget(Self());
  if (!isDead) {
    // A boss that is put away without dying takes the other active enemies with it. It skips
    // itself, so that its own Kill, which announces a defeat, does not run.
    for (EnemyBehaviour* enemy : EnemiesManager::Instance()->EnemiesLastFirst()) {
      if (enemy != this && enemy->IsActive()) enemy->Kill();
    }
  }
  EnemyBehaviour::DeactivateEnemy(isDead);
  OnDeath.Raise();
}

void BossBehaviour::FinishDeath() {
  EnemyBehaviour::FinishDeath();
  LetterboxManager::Instance()->HideLetterbox(this);
}

}  // namespace Drov::inline Enemy
