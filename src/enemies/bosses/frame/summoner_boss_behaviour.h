#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "enemies/bosses/frame/teleporter_behaviour.h"
#include "engine/scene/template.h"

namespace Drov::inline Enemy {

/// A boss whose summon clip fills the room with enemies, mines, turrets and switches.
class SummonerBossBehaviour : public TeleporterBehaviour {
 public:
  struct MinionInstance {
    static void Describe(Engine::Fields<MinionInstance>& fields);

    bool IsMine() const;
    bool IsTurret() const;
    bool IsSwitch() const;
    bool IsEnemy() const { return !IsMine() && !IsTurret() && !IsSwitch(); }
    GridPosition Cell() const { return GridPosition(instancePosition); }

    /// An enemy's template.
    Engine::Template minionPf;
    Engine::Vec2 instancePosition;
    /// The element's code.
    std::string type = "14";
    /// A mine's countdown, or a turret's first phase.
    std::string info;
  };
  using Minions = std::vector<MinionInstance>;

  /// What one summon brings.
  struct BossCycle {
    static void Describe(Engine::Fields<BossCycle>& fields);

    Minions minions;
  };

  static inline Engine::Event<> OnSpawnMinions;

  static void Describe(Engine::Fields<SummonerBossBehaviour>& fields);

  void Start() override;
  void OnDestroy() override;

 protected:
  static constexpr std::string_view kMinionSet = "MINION";

  /// Names one set of a cycle, as in "0MINION".
  static std::string CycleKey(int cycle, std::string_view set);
  /// For the content check.
  static void CheckMinions(const Minions& minions);
  static void CheckCycles(const std::vector<BossCycle>& cycles);

  void CheckStartTrigger() override;
  void DoSummon() { PlayAnimation(AnimatorMap::Bool::SUMMON); }
  /// Also takes the newcomers into the roster.
  void StopSummonAnimation();

  /// Readies what they need before their first summon, which makes the enemies among them.
  void PrepareMinions(const Minions& minions);
  void PrepareCycles(const std::vector<BossCycle>& cycles);
  void AfterSummonMinionAnimation(const Minions& minions, PoolMap particleType);
  /// Puts a set of the current cycle into the room. Gives the enemies among them.
  std::vector<EnemyBehaviour*> SpawnSet(std::string_view set, const Minions& minions,
                                        PoolMap particleType);
  static Engine::ParticleSystem* GetNewSpawnParticle(PoolMap type);
  /// The current cycle's minion set, with its turrets ready to fire.
  void SpawnMinions(const Minions& minions, PoolMap particleType);

 private:
  using Waiting = Engine::Handle<Engine::Object>;

  Engine::Routine AfterStartPhaseResolved(float timeWait);
  Engine::Object* MakeMinion(const MinionInstance& minion) const;
  EnemyBehaviour* SpawnEnemy(Waiting& instance, const MinionInstance& minion) const;
  void SpawnLandMine(Engine::Vec2 position, const std::string& maxTurn, PoolMap particleType) const;
  void SpawnTurret(Engine::Vec2 position, const std::string& phase, PoolMap particleType) const;
  void SpawnSwitch(Engine::Vec2 position, PoolMap particleType) const;

  /// Of the things that it summons, and their effects. They stay for the rest of the level.
  Engine::Template pools_;
  std::map<std::string, std::vector<Waiting>> cachedMinions_;
};

}  // namespace Drov::inline Enemy
