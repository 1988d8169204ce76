/*
 * Runs a boss who is hurt through the room's triggers. Event1 brings in the minions, and if a
 * switch is among them the phase becomes SWITCH and a countdown starts. Activating all switches
 * leads to DoVulnerablePhase, which enables the first triggers; these enable the last ones, and
 * those damage him. If the countdown runs out instead, ResolveAttack sets the floor on fire and
 * burns the hero. Lit boxes mark the cells of switches and turrets, and are hidden from the summon
 * until his next damage.
 */
#include "enemies/bosses/final/boss_final_behaviour.h"

#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "enemies/bosses/final/boss_final_theme_source.h"
#include "enemies/bosses/frame/boss_room_handlers.h"
#include "enemies/bosses/frame/summoned_objects.h"
#include "enemies/path/path_node.h"
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "map/level/map_controller.h"
#include "presentation/hud/hud_controller.h"
#include "turn/cycle/turn_manager.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"
#include "turn/triggers/interaction_trigger_manager.h"
#include "turn/triggers/kinds/position_triggers.h"

namespace Drov::inline Enemy {
namespace {

using Boss = BossFinalBehaviour;
using Flag = AnimatorMap::Bool;

constexpr PoolMap kSpawnParticle = PoolMap::CYBERLICH_ENEMY_SPAWN_PARTICLE;
/// It belongs to the left half.
constexpr float kMiddleColumn = 7;

void Light(const Engine::Object* box, bool lit) {
  // A box without an animator is left as it is.
  if (auto* animator = box->Get<Engine::Animator>()) {
    animator->SetBool(Engine::LowerCaseName(Flag::ACTIVE), lit);
  }
}

}  // namespace

void Boss::Describe(Engine::Fields<Boss>& fields) {
  fields.Inherit<SummonerBossBehaviour>()
      .Add("interactionDamage", &Boss::interactionDamage_)
      .Add("playerExplosionDamageDelay", &Boss::playerExplosionDamageDelay_)
      .Add("flashScreenParams", &Boss::flashScreenParams_)
      .Add("MinionCycle", &Boss::minionCycle_);
}

// Every subscription made here has its counterpart in OnDisable. A new one needs both, or a
// disabled boss would still be called.
void Boss::OnEnable() {
  SummonerBossBehaviour::OnEnable();
  OnSpawnMinions.Subscribe(this, &Boss::AfterMinionsSpawned);
  OnDeath.Subscribe(this, &Boss::StopThemeLayer);
  InteractionsManager::OnAllSwitchesActivated.Subscribe(this, &Boss::DoVulnerablePhase);
  BossTriggerSwitchOnDamageHandler::OnTriggerSwitch.Subscribe(this, &Boss::SetTriggerOnSwitch);
  PlayerController::OnPlayerDeath.Subscribe(this, &Boss::StopThemeLayer);
}

void Boss::OnDisable() {
  SummonerBossBehaviour::OnDisable();
  OnSpawnMinions.Unsubscribe(this);
  OnDeath.Unsubscribe(this);
  InteractionsManager::OnAllSwitchesActivated.Unsubscribe(this);
  BossTriggerSwitchOnDamageHandler::OnTriggerSwitch.Unsubscribe(this);
  PlayerController::OnPlayerDeath.Unsubscribe(this);
}

void Boss::Start() {
  SummonerBossBehaviour::Start();
  previousPhase_ = Phase::VULNERABLE;
  SetIsInvulnerable(true);
  FindDamageTriggers();
  // Looked up once and kept, since the boxes are later switched off and on by cell.
  const auto boxes = Engine::World::FindTagged("PolygonBox");
  polygonBoxes_.assign(boxes.begin(), boxes.end());
  bossLayerThemeSource_ = Engine::World::Find<BossFinalThemeSource>();
  countdown_.Setup();
  PrepareCycles(minionCycle_);
}

void Boss::StopThemeLayer() {
  if (bossLayerThemeSource_) bossLayerThemeSource_->StopThemeSource();
}

// Summoning

void Boss::FinishEnemyHit() {
  SummonerBossBehaviour::FinishEnemyHit();
  // Lights the boxes before the summon, as a warning of where switches and turrets will stand;
  // Event1 then hides them.
  ActivateTargetPolygonBoxes();
  DoSummon();
}

void Boss::Event1() {
  AfterSummonMinionAnimation(CurrentMinions(), kSpawnParticle);
  StopSummonAnimation();
  SetTargetPolygonBoxesActive(false);
  // A cycle without a switch keeps its phase and shows no countdown.
  if (std::ranges::any_of(CurrentMinions(), &MinionInstance::IsSwitch)) {
    AfterSummonSwitchesAnimation();
  }
}

void Boss::AfterSummonSwitchesAnimation() {
  ChangePhase(Phase::SWITCH);
  countdown_.Show();
}

void Boss::ActivateTargetPolygonBoxes() {
  for (const MinionInstance& minion : CurrentMinions()) {
    // Other minions have no box to announce them.
    if (!minion.IsSwitch() && !minion.IsTurret()) continue;
    for (Engine::Object* box : polygonBoxes_) {
      if (!box || GridPosition(box->Position()) != minion.Cell()) continue;
      Light(box, true);
      // Remembered so that exactly these boxes can be hidden and brought back; TakeDamage empties
      // the list.
      cycleTargetPolygonBoxes_.emplace_back(box);
    }
  }
}

/// A box comes back unlit.
void Boss::SetTargetPolygonBoxesActive(bool active) {
  for (Engine::Object* box : cycleTargetPolygonBoxes_) {
    if (!box) continue;
    // The light goes out in both directions, whether the box is being hidden or shown.
    Light(box, false);
    box->SetActive(active);
  }
}

// The countdown

Engine::Routine Boss::ResolveMovementCalculation() {
  if (currentPhase_ == Phase::SWITCH) {
    // Asked before the tick, so the answer concerns the count as it stood when this turn began.
    // ResolveAttack acts on the flag.
    if (countdown_.IsRunningOut()) {
      LockInput();
      willHitPlayer_ = true;
    }
    countdown_.Tick();
  }
  StayPut();
  co_return;
}

void Boss::ResolveAttack() {
  if (!willHitPlayer_) return;
  // Outside the SWITCH phase a pending hit is an ordinary attack.
  if (currentPhase_ != Phase::SWITCH) return SummonerBossBehaviour::ResolveAttack();
  ZoomIn();
  Hud().HideBossLife();
  isAttacking_ = true;
  PlayAnimation(Flag::CHARGE);
  SetFloorOnFire();
  // The fire starts at once and the damage follows after the delay, so the player sees the cause
  // first.
  Invoke([this] { BurnHero(); }, playerExplosionDamageDelay_);
}

void Boss::SetFloorOnFire() {
  for (int x = 0; x < MapController::columns; ++x) {
    for (int y = 0; y < MapController::rows; ++y) {
      const GridPosition cell(x, y);
      // Leaves out cells that cannot be walked on and the boss's own.
      if (!Level().Tile(cell).Walkable || cell == CurrentPosition()) continue;
      Grid().PlayParticleGFX(cell.ToVector(), PoolMap::FIRE_GROUND_EXPLOSION, true);
    }
  }
  // One sort after the loops covers all the effects.
  Level().SortLevelLayer();
}

void Boss::BurnHero() {
  PlayerController& hero = *Hero();
  // The shield goes first, so that the hit meets the hero without it. The damage equals the full
  // maximum health, whatever he has left.
  if (hero.HasShield()) hero.LoseShield();
  hero.TakeDamage(GameGlobalVariables::maxHealth, true, nullptr);
}

// Being hurt

void Boss::FindDamageTriggers() {
  for (auto* trigger : Engine::World::FindAll<AbstractPositionTrigger>()) {
    // Strictly greater: a trigger at x 7 joins the first half, one at x 8 the last.
    if (trigger->Self()->Position().x > kMiddleColumn) {
      lastDamageTriggers_.Add(trigger, this, [this] { OnLastDamageTrigger(); });
    } else {
      firstDamageTriggers_.Add(trigger, this, [this] { OnFirstDamageTrigger(); });
    }
  }
}

void Boss::SetTriggers(InteractionTriggerManager* first, InteractionTriggerManager* last) {
  firstDamageTriggers_.SetManager(first);
  lastDamageTriggers_.SetManager(last);
  // Both halves start disabled, so no trigger counts before DoVulnerablePhase opens the first.
  firstDamageTriggers_.Disable();
  lastDamageTriggers_.Disable();
}

void Boss::SetTriggerOnSwitch(InteractionTriggerManager* newTrigger) {
  for (DamageTriggers* half : {&firstDamageTriggers_, &lastDamageTriggers_}) {
    // The new manager replaces that of the half it belongs to; the other half keeps its own.
    if (half->Contains(newTrigger)) half->SetManager(newTrigger);
  }
}

void Boss::DoVulnerablePhase() {
  // The phase is read before the base call below, which may change it.
  if (currentPhase_ == Phase::SWITCH) countdown_.Hide();
  if (currentPhase_ == Phase::FINAL) return;
  // Opens just the first half. The last stays closed until OnFirstDamageTrigger, so the hero has
  // to cross from one side to the other.
  firstDamageTriggers_.Enable();
  SummonerBossBehaviour::DoVulnerablePhase();
  UnlockInput();
  cycleOver_ = true;
}

void Boss::OnFirstDamageTrigger() {
  // The halves take turns: once the first has been used it closes and the last opens.
  lastDamageTriggers_.Enable();
  DisableFirstDamageTrigger();
}

/// The hero is held on the trigger until the next summon is over, so nothing can land on him.
void Boss::OnLastDamageTrigger() {
  // The damage does not come from a weapon but from the trigger, with its own configured amount.
  TakeDamage(interactionDamage_, AttackType::OTHER, false);
  TurnManager::Instance()->Clear();
  DisableLastDamageTrigger();
  LockInput();
}

void Boss::DisableLastDamageTrigger() const {
  // Resets the indicators of both halves, but closes just the last; the first was closed when it
  // was used.
  firstDamageTriggers_.ResetIndicators();
  lastDamageTriggers_.ResetIndicators();
  lastDamageTriggers_.Disable();
}

void Boss::TakeDamage(int damageValue, AttackType attackType, bool stun) {
  // Clears away turrets and switches before their boxes return to the same cells. In the final
  // phase they stay.
  if (currentPhase_ != Phase::FINAL) RemoveSpawnedObjects();
  SummonerBossBehaviour::TakeDamage(damageValue, attackType, stun);
  SetTargetPolygonBoxesActive(true);
  // Must follow the call above, which walks this list. Emptied earlier, the boxes would stay
  // hidden; not emptied, they would be handled again in the next cycle.
  cycleTargetPolygonBoxes_.clear();
  firstDamageTriggers_.HideIndicators();
}

void Boss::RemoveSpawnedObjects() {
  for (const PoolMap pool : {PoolMap::TURRET, PoolMap::BOSS_SWITCH}) {
    // Dismissing yields the places where the objects stood, and each gets the same effect as a
    // spawn.
    for (const Engine::Vec2 place : DismissSummoned(pool)) {
      Grid().PlayParticleGFX(place, kSpawnParticle, true);
    }
  }
}

void Boss::FinishDeath() {
  SummonerBossBehaviour::FinishDeath();
  // The lock from OnLastDamageTrigger otherwise lasts until the next summon is over; after a
  // deadly hit it ends here.
  UnlockInput();
  Hero()->SetSwordAura(false);
  Hero()->SetReturnDamageAura(false);
}

void BossFinalTriggersHandler::Describe(Engine::Fields<BossFinalTriggersHandler>& fields) {
  fields.Add("defaultFirstTrigger", &BossFinalTriggersHandler::defaultFirstTrigger_)
      .Add("defaultLastTrigger", &BossFinalTriggersHandler::defaultLastTrigger_);
}

void BossFinalTriggersHandler::Start() {
  // In a scene without this boss the managers are simply not handed on.
  if (auto* boss = Engine::World::Find<Boss>()) {
    boss->SetTriggers(defaultFirstTrigger_, defaultLastTrigger_);
  }
}

}  // namespace Drov::inline Enemy
