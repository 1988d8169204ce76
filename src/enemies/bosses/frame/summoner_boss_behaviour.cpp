/*
 * Gives a boss its summons. Entering the room starts the first one after a delay, and
 * AfterSummonMinionAnimation then sets the phase, spawns the set and tells the listeners. Mines,
 * turrets and switches are requested from the grid, while enemies are instantiated here and kept
 * in cachedMinions_ by cycle and set. When a cycle comes round again, its slots are used again,
 * with a new instance for an enemy that has already been on the grid.
 */
#include "enemies/bosses/frame/summoner_boss_behaviour.h"

#include "core/pools/pool_dictionary.h"
#include "core/scenes/shortcuts.h"
#include "core/tiled/check_type.h"
#include "enemies/roster/enemies_manager.h"
#include "engine/render/effects/particle_system.h"
#include "map/level/map_properties.h"
#include "presentation/hud/hud_controller.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline Enemy {
namespace {

using Summoner = SummonerBossBehaviour;

// New enemies are made here, inactive, until SpawnEnemy gives them their place.
constexpr Engine::Vec2 kOutOfSight{-30, -30};
// Seconds.
constexpr float kFirstSummonDelay = 1;
constexpr float kPauseAfterSummon = 0.5f;
/// A mine's cross of fire.
constexpr int kFireTiles = 20;

}  // namespace

void Summoner::MinionInstance::Describe(Engine::Fields<MinionInstance>& fields) {
  fields.Add("minionPf", &MinionInstance::minionPf)
      .Add("instancePosition", &MinionInstance::instancePosition)
      .Add("type", &MinionInstance::type)
      .Add("info", &MinionInstance::info);
}

bool Summoner::MinionInstance::IsMine() const { return CheckType::IsLandMineType(type); }
bool Summoner::MinionInstance::IsTurret() const { return type == ElementsConstants::TURRET; }
bool Summoner::MinionInstance::IsSwitch() const { return CheckType::IsSwitchType(type); }

void Summoner::BossCycle::Describe(Engine::Fields<BossCycle>& fields) {
  fields.Add("minions", &BossCycle::minions);
}

std::string Summoner::CycleKey(int cycle, std::string_view set) {
  // Cycle 2 with a set named "Extra" gives "2Extra", so two sets of one cycle keep separate
  // instances.
  return std::to_string(cycle).append(set);
}

void Summoner::CheckMinions(const Minions& minions) {
  if (minions.empty()) throw Engine::DataError("a summon that brings nothing would never end");
  for (const MinionInstance& minion : minions) {
    // Only enemies are instantiated from a prefab here; the other kinds come from the grid and
    // need none.
    if (minion.IsEnemy() && !minion.minionPf) {
      throw Engine::DataError("a summoned enemy needs a \"minionPf\"");
    }
    if ((minion.IsMine() || minion.IsTurret()) && !AsNumber(minion.info)) {
      throw Engine::DataError("a summoned mine or turret needs a number as its \"info\"");
    }
  }
}

void Summoner::CheckCycles(const std::vector<BossCycle>& cycles) {
  // currentCycle_ starts at 0, so there must be a cycle for it to point to.
  if (cycles.empty()) throw Engine::DataError("a boss needs at least one cycle");
  for (const BossCycle& cycle : cycles) CheckMinions(cycle.minions);
}

void Summoner::Describe(Engine::Fields<Summoner>& fields) {
  fields.Inherit<TeleporterBehaviour>().Add("pools", &Summoner::pools_);
}

void Summoner::Start() {
  TeleporterBehaviour::Start();
  // The switch pool stands for the whole group: if it exists, the pools are taken as made and are
  // not instantiated again.
  if (!PoolDictionary::GetInstance(PoolMap::BOSS_SWITCH)) pools_.Instantiate(Grid().Self());
}

void Summoner::OnDestroy() {
  // The map is emptied before the loop, so nothing that runs during a Destroy can find these
  // instances in it. Those already gone are skipped.
  for (const auto& [key, instances] : std::exchange(cachedMinions_, {})) {
    for (Engine::Object* instance : instances) {
      if (instance) instance->Destroy();
    }
  }
}

/// If the room's opening event is still running, the first summon is one of its actions.
void Summoner::CheckStartTrigger() {
  if (!IsActive() || !Grid().StartTriggerResolved()) return;
  // Input stays locked through the delay and the summon, until AfterStartPhaseResolved releases
  // it.
  LockInput();
  Invoke([this] { DoSummon(); }, kFirstSummonDelay);
}

void Summoner::StopSummonAnimation() {
  StopAnimation(AnimatorMap::Bool::SUMMON);
  EnemiesManager::Instance()->RefreshEnemies();
}

void Summoner::PrepareCycles(const std::vector<BossCycle>& cycles) {
  // OnTurnEnd compares against this count to choose between the next cycle, the first and the
  // last.
  numCycles_ = static_cast<int>(cycles.size());
  for (int i = 0; i < numCycles_; ++i) {
    // All cycles are gone through in advance, so the fire tiles are ready even if mines first
    // appear in a later cycle.
    PrepareMinions(cycles[i].minions);
  }
}

void Summoner::PrepareMinions(const Minions& minions) {
  for (const MinionInstance& minion : minions) {
    // The level makes that pool only for the mines on its map.
    if (minion.IsMine() && !PoolDictionary::GetInstance(PoolMap::FIRE_TILE)) {
      Grid().AddFireTilePool(kFireTiles);
    }
  }
}

Engine::Object* Summoner::MakeMinion(const MinionInstance& minion) const {
  Engine::Object* instance = minion.minionPf.Instantiate(Self()->Parent(), kOutOfSight);
  instance->SetActive(false);
  return instance;
}

void Summoner::AfterSummonMinionAnimation(const Minions& minions, PoolMap particleType) {
  // A boss in its final phase stays in it, and its summons do not touch the input lock.
  if (currentPhase_ != Phase::FINAL) {
    // The routine only waits, so the minions below appear at once, and input and the health bar
    // follow half a second later. While the opening event is unresolved, nothing is unlocked here.
    if (Grid().StartTriggerResolved()) StartRoutine(AfterStartPhaseResolved(kPauseAfterSummon));
    // Leaving VULNERABLE matters: CheckVulnerablePhase does nothing in that phase, so the death of
    // these minions would otherwise go unnoticed.
    ChangePhase(Phase::MINION);
  }
  willHitPlayer_ = isAttacking_ = false;
  SpawnMinions(minions, particleType);
  // Raised after the spawning, so that listeners find the minions in place.
  OnSpawnMinions.Raise();
}

void Summoner::SpawnMinions(const Minions& minions, PoolMap particleType) {
  SpawnSet(kMinionSet, minions, particleType);
  // Turrets are declared ready only after the whole set has been placed.
  Grid().SetTurretsReady(true);
}

Engine::Routine Summoner::AfterStartPhaseResolved(float timeWait) {
  co_await Engine::Seconds(timeWait);
  UnlockInput();
  Hud().ShowBossLife();
}

std::vector<EnemyBehaviour*> Summoner::SpawnSet(std::string_view set, const Minions& minions,
                                                PoolMap particleType) {
  // Held by reference, because SpawnEnemy may put a new instance into a slot and the cache has to
  // keep it.
  std::vector<Waiting>& instances = cachedMinions_[CycleKey(currentCycle_, set)];
  // The first summon of a cycle makes its enemies, which later passes of the cycle bring back.
  if (instances.empty()) {
    for (const MinionInstance& minion : minions) {
      if (minion.IsEnemy()) instances.emplace_back(MakeMinion(minion));
    }
  }
  std::vector<EnemyBehaviour*> enemies;
  for (const MinionInstance& minion : minions) {
    if (minion.IsMine()) {
      SpawnLandMine(minion.instancePosition, minion.info, particleType);
    } else if (minion.IsTurret()) {
      SpawnTurret(minion.instancePosition, minion.info, particleType);
    } else if (minion.IsSwitch()) {
      SpawnSwitch(minion.instancePosition, particleType);
    } else {
      // The size of the list so far is the index of the next slot. For a mine, an enemy, a switch
      // and an enemy there are two slots, and the enemies take 0 and 1. This holds because the
      // slots were filled in the same order, and it needs IsEnemy to agree with this last branch.
      enemies.push_back(SpawnEnemy(instances[enemies.size()], minion));
      Grid().PlayParticleGFX(minion.instancePosition, particleType, true);
    }
  }
  return enemies;
}

void Summoner::SpawnLandMine(Engine::Vec2 position, const std::string& maxTurn,
                             PoolMap particleType) const {
  // The 0 stands in for text that is not a number, which CheckMinions refuses for mines and
  // turrets.
  Grid().SpawnLandMine(GridPosition(position), AsNumber(maxTurn).value_or(0));
  Grid().PlayParticleGFX(position, particleType, true);
}

void Summoner::SpawnTurret(Engine::Vec2 position, const std::string& phase,
                           PoolMap particleType) const {
  Grid().SpawnTurret(GridPosition(position), AsNumber(phase).value_or(0));
  Grid().PlayParticleGFX(position, particleType, true);
}

void Summoner::SpawnSwitch(Engine::Vec2 position, PoolMap particleType) const {
  Grid().SpawnSwitch(GridPosition(position));
  Grid().PlayParticleGFX(position, particleType, true);
}

/// One that has fought in an earlier pass of its cycle makes way for a new one.
EnemyBehaviour* Summoner::SpawnEnemy(Waiting& instance, const MinionInstance& minion) const {
  // A record shows that the instance has been on the grid; a fresh one has none and is used as it
  // is. The grid drops the old record before the object is destroyed, and the replacement goes
  // into the cache through the reference.
  if (const ObjectRecord used = instance->Get<EnemyBehaviour>()->ObjectData()) {
    Grid().RemoveEnemy(used);
    Grid().RemoveObject(used);
    instance->Destroy();
    instance = MakeMinion(minion);
  }
  instance->SetActive(true);
  return EnemiesManager::Instance()->SpawnEnemy(instance, minion.instancePosition, true);
}

Engine::ParticleSystem* Summoner::GetNewSpawnParticle(PoolMap type) {
  const Engine::Object* effect = PoolDictionary::GetPoolObject(type);
  // Null if the pool gives no object or the object has no particle system, so callers have to test
  // the result.
  return effect ? effect->Get<Engine::ParticleSystem>() : nullptr;
}

}  // namespace Drov::inline Enemy
