/*
 * Runs a boss fight that alternates minions and crystals, then opens an orb through which the hero
 * hurts the boss. Clip events drive the summons: Event1() picks the next set from previousPhase_,
 * and Event2() links the crystals to the boss. In the crystal phase ResolveMovementCalculation()
 * ticks a countdown, and once that is running out ResolveAttack() prepares one strike for each
 * crystal that will not die. RemoveCrystal() marks the cycle as over when the last crystal goes,
 * DoVulnerablePhase() enables the orb's triggers, and FinishEnemyHit() starts the next summon.
 */
#include "enemies/bosses/montgomery/boss_montgomery_behaviour.h"

#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "enemies/bosses/frame/boss_room_handlers.h"
#include "enemies/bosses/montgomery/montgomery_crystal_behaviour.h"
#include "enemies/bosses/montgomery/montgomery_room_handlers.h"
#include "enemies/roster/enemies_manager.h"
#include "engine/scene/world.h"
#include "map/camera/letterbox_manager.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/screens/director/director_map.h"
#include "turn/cycle/turn_manager.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"
#include "turn/triggers/kinds/position_triggers.h"

namespace Drov::inline Enemy {
namespace {

using Boss = BossMontgomeryBehaviour;
using Flag = AnimatorMap::Bool;

constexpr std::string_view kCrystalSet = "CRYSTAL";
constexpr PoolMap kSpawnParticle = PoolMap::MONTY_ENEMY_SPAWN_PARTICLE;

}  // namespace

void Boss::CrystalTurn::Describe(Engine::Fields<CrystalTurn>& fields) {
  fields.Add("minions", &CrystalTurn::minions).Add("crystals", &CrystalTurn::crystals);
}

void Boss::Describe(Engine::Fields<Boss>& fields) {
  fields.Inherit<SummonerBossBehaviour>()
      .Add("orbDamage", &Boss::orbDamage_)
      .Add("summonCrystalsAudio", &Boss::summonCrystalsAudio_)
      .Add("summonMinionsAudio", &Boss::summonMinionsAudio_)
      .Add("orbChargeAudio", &Boss::orbChargeAudio_)
      .Add("crystalChannelingAudio", &Boss::crystalChannelingAudio_)
      .Add("playerDamageParticle", &Boss::playerDamageParticle_)
      .Add("wandPointTransform", &Boss::wandPointTransform_)
      .Add("CrystalTurns", &Boss::crystalTurns_);
}

void Boss::CheckData() {
  // The summons index crystalTurns_ without testing for an empty list, and WandPoint() uses the
  // transform without testing it.
  if (crystalTurns_.empty() || !wandPointTransform_) {
    throw Engine::DataError(R"(it needs "CrystalTurns" and a "wandPointTransform")");
  }
  for (const CrystalTurn& turn : crystalTurns_) {
    CheckMinions(turn.minions);
    CheckMinions(turn.crystals);
  }
}

void Boss::OnEnable() {
  SummonerBossBehaviour::OnEnable();
  OnSpawnMinions.Subscribe(this, &Boss::AfterMinionsSpawned);
  BossTriggerSwitchOnDamageHandler::OnTriggerSwitch.Subscribe(this, &Boss::SetTrigger);
}

void Boss::OnDisable() {
  SummonerBossBehaviour::OnDisable();
  OnSpawnMinions.Unsubscribe(this);
  BossTriggerSwitchOnDamageHandler::OnTriggerSwitch.Unsubscribe(this);
  StopAllChannelingAudio();
}

void Boss::OnDestroy() {
  SummonerBossBehaviour::OnDestroy();
  // This effect was instantiated on the hero, not on the boss, so it is destroyed separately.
  if (strikeOnHero_) strikeOnHero_->Destroy();
}

void Boss::Start() {
  SummonerBossBehaviour::Start();
  // Event1() answers CRYSTAL with minions, so the fight opens as though a crystal phase had just
  // ended.
  previousPhase_ = Phase::CRYSTAL;
  flashScreenParams_ = DirectorMap::Params::BOSS_MONTY;
  for (auto* trigger : Engine::World::FindAll<AbstractPositionTrigger>()) {
    orbTriggers_.Add(trigger, this, [this] { OnOrbInteract(); });
  }
  if (auto* orb = Engine::World::Find<MontgomerySwitchHandler>()) SetTrigger(orb->OrbTrigger());
  // The triggers registered above stay off until DoVulnerablePhase() enables them.
  DisableOrb();
  countdown_.Setup();
  SetIsInvulnerable(true);
  numCycles_ = static_cast<int>(crystalTurns_.size());
  for (int i = 0; i < numCycles_; ++i) {
    PrepareMinions(crystalTurns_[i].crystals);
    PrepareMinions(crystalTurns_[i].minions);
  }
}

void Boss::StopAllChannelingAudio() {
  orbChargeAudioSource_.Stop();
  crystalChannelingAudioSource_.Stop();
}

// Summoning

void Boss::FinishEnemyHit() {
  SummonerBossBehaviour::FinishEnemyHit();
  DoSummon();
}

void Boss::OnStartSummon() {
  // previousPhase_ names the set that came last, so MINION here means that crystals are next.
  // Event1() makes the same choice, and the two must agree or the sound would not fit the summon.
  PlayRandomSound(previousPhase_ == Phase::MINION ? summonCrystalsAudio_ : summonMinionsAudio_);
}

void Boss::Event1() {
  if (previousPhase_ == Phase::CRYSTAL) {
    AfterSummonMinionAnimation(crystalTurns_[currentCycle_].minions, kSpawnParticle);
    SetFacePlayer(true);
  } else if (previousPhase_ == Phase::MINION) {
    AfterSummonCrystalsAnimation();
    PlayAnimation(Flag::CHARGE);
  }
  StopSummonAnimation();
}

void Boss::AfterSummonCrystalsAnimation() {
  // ResolveAttack() returns early while isAttacking_ is set, so a flag left over from before would
  // keep the new crystals from striking.
  willHitPlayer_ = isAttacking_ = false;
  ChangePhase(Phase::CRYSTAL);
  SpawnCrystals(crystalTurns_[currentCycle_]);
  countdown_.Show();
  OnSpawnCrystals.Raise();
}

void Boss::SpawnCrystals(const CrystalTurn& turn) {
  for (EnemyBehaviour* enemy : SpawnSet(kCrystalSet, turn.crystals, kSpawnParticle)) {
    // An enemy of another kind still enters the room with this set, but it adds no strike and does
    // not hold up the end of the phase.
    if (auto* crystal = dynamic_cast<MontgomeryCrystalBehaviour*>(enemy)) {
      crystals_.emplace_back(crystal);
    }
  }
}

void Boss::SpawnCrystalLinks() {
  UnlockInput();
  Hud().ShowBossLife();
  // Setup() hands over the pointer through which a dying crystal calls RemoveCrystal(). A crystal
  // without it would stay in crystals_ after its death.
  for (MontgomeryCrystalBehaviour* crystal : crystals_) crystal->Setup(this);
  crystalChannelingAudioSource_.Play(crystalChannelingAudio_);
}

// The crystals

void Boss::Event3() {
  // A linked crystal's Kill() comes back through RemoveCrystal() and erases it from the list, so
  // the next event finds another crystal at the back.
  if (!crystals_.empty()) crystals_.back()->Kill();
}

void Boss::RemoveCrystal(const MontgomeryCrystalBehaviour* crystal) {
  // Erased before the test, so the last crystal's own call is the one that finds the list empty
  // and ends the phase.
  std::erase(crystals_, crystal);
  if (!crystals_.empty()) return;
  crystalChannelingAudioSource_.Stop();
  EndCrystalPhase();
}

void Boss::EndCrystalPhase() {
  StopAnimation(Flag::CHARGE);
  // Leaves a mark for FinishEnemyAttack(), which opens the vulnerable phase once a running attack
  // is over.
  cycleOver_ = true;
}

Engine::Routine Boss::ResolveMovementCalculation() {
  if (currentPhase_ == Phase::CRYSTAL) {
    if (!countdown_.IsRunningOut()) {
      countdown_.Tick();
    } else if (EnemiesManager::Instance()->EnemiesAlive() > 1) {
      LockInput();
      willHitPlayer_ = true;
      countdown_.Tick();
    }
  }
  StayPut();
  co_return;
}

void Boss::ResolveAttack() {
  if (isAttacking_ || !willHitPlayer_ || currentPhase_ != Phase::CRYSTAL) return;
  // One strike for each crystal that will not die: with three crystals, one of them about to die,
  // the counter is 2 and two waiting routines start below.
  attackCounter_ = static_cast<int>(std::ranges::count_if(
      crystals_, [](const MontgomeryCrystalBehaviour* crystal) { return !crystal->WillDie(); }));
  // With no clip to end it, an attack without strikes would hold the turn for ever.
  isAttacking_ = willHitPlayer_ = attackCounter_ > 0;
  if (!isAttacking_) return;

  ZoomIn();
  Hud().HideBossLife();
  StopAnimation(Flag::CHARGE);
  for (int i = 0; i < attackCounter_; ++i) Engine::Scheduler::Run(this, WaitForHitAnimation());
  PlayAnimation(Flag::ATTACK);
}

void Boss::VisualHitPlayer() {
  if (!willHitPlayer_ || currentPhase_ != Phase::CRYSTAL) return;
  // Counted before the hero is looked at, so the counter still reaches zero, and the attack can
  // end, when an earlier strike has already killed him.
  --attackCounter_;
  if (!Hero()->IsAlive()) return;
  SummonerBossBehaviour::VisualHitPlayer();
  ShowStrikeOnHero();
  // Asked again because the strike just handled may have been the deadly one.
  if (!Hero()->IsAlive()) PlayAnimation(Flag::LAUGHTER);
}

/// Made on first need: a fight in the level's first room starts before there is a hero.
void Boss::ShowStrikeOnHero() {
  if (!strikeOnHero_) strikeOnHero_ = playerDamageParticle_.Instantiate(Hero()->Self());
  Grid().PlayParticleGFX(strikeOnHero_, false);
}

// Runs once for each strike, after VisualHitPlayer() has counted it. With two strikes the first
// call finds the counter at 1 and only takes its delay off the global sum; the second finds 0 and
// ends the attack.
void Boss::FinishEnemyAttack() {
  if (!IsActive()) return;
  if (isAttacking_) GameGlobalVariables::attackDelay -= attackDelay_;
  if (attackCounter_ > 0) return;
  StopAnimation(Flag::ATTACK);
  willHitPlayer_ = false;  // The hero cannot move until it is.
  // The exchange clears isAttacking_ before DoVulnerablePhase() is called, since that method turns
  // back while the flag is set. It also tells whether an attack was really under way.
  if (std::exchange(isAttacking_, false) && cycleOver_) DoVulnerablePhase();
}

void Boss::OnTurnEnd() {
  // Gives back what an attack took away: ResolveMovementCalculation() locked the input and
  // ResolveAttack() hid the life bar.
  SummonerBossBehaviour::OnTurnEnd();
  UnlockInput();
  Hud().ShowBossLife();
}

// The orb

void Boss::DoVulnerablePhase() {
  SetFacePlayer(false);
  if (currentPhase_ == Phase::CRYSTAL) countdown_.Hide();
  if (isAttacking_) return;  // The attack's end comes back here.
  orbTriggers_.Enable();
  orbChargeAudioSource_.Play(orbChargeAudio_);
  SummonerBossBehaviour::DoVulnerablePhase();
  UnlockInput();
}

/// The hero is held on the trigger until the next summon is over, so nothing can land on him.
void Boss::OnOrbInteract() {
  TakeDamage(orbDamage_, AttackType::OTHER, false);
  TurnManager::Instance()->Clear();
  // Shut in the same call as the hit, so the orb has to wait for the next DoVulnerablePhase()
  // before it can hurt the boss again.
  DisableOrb();
  orbChargeAudioSource_.Stop();
  LockInput();
}

void Boss::Kill() {
  // Silences both loops at the moment of death, without waiting for OnDisable().
  StopAllChannelingAudio();
  SummonerBossBehaviour::Kill();
}

void Boss::FinishDeath() {
  LetterboxManager::Instance()->HideLetterbox(this);
  SpawnAshpile(false);
}

}  // namespace Drov::inline Enemy
