#pragma once

#include "enemies/bosses/frame/boss_countdown.h"
#include "enemies/bosses/frame/damage_triggers.h"
#include "enemies/bosses/frame/sound_loop.h"
#include "enemies/bosses/frame/summoner_boss_behaviour.h"

namespace Drov::inline Enemy {

class MontgomeryCrystalBehaviour;

/// Professor Facet. He summons minions and crystals by turns; once his countdown has run out, each
/// crystal strikes the hero in every turn. Only the room's orb can hurt him.
class BossMontgomeryBehaviour : public SummonerBossBehaviour {
 public:
  static constexpr int TURNS_TO_BREAK_LINK = 10;

  struct CrystalTurn {
    static void Describe(Engine::Fields<CrystalTurn>& fields);

    Minions minions;
    Minions crystals;
  };

  static inline Engine::Event<> OnSpawnCrystals;

  static void Describe(Engine::Fields<BossMontgomeryBehaviour>& fields);

  void CheckData() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// The minions or the crystals appear.
  void Event1() override;
  void Event2() override { SpawnCrystalLinks(); }
  /// Shatters the last crystal.
  void Event3() override;
  void Event4() override { OnStartSummon(); }

  Engine::Routine ResolveMovementCalculation() override;
  void ResolveAttack() override;
  /// The attack clip loops, with these two events once for each crystal.
  void VisualHitPlayer() override;
  void FinishEnemyAttack() override;
  void OnTurnEnd() override;
  void FinishEnemyHit() override;
  void Kill() override;
  void FinishDeath() override;

  Engine::Vec2 WandPoint() const { return wandPointTransform_->Position(); }
  void RemoveCrystal(const MontgomeryCrystalBehaviour* crystal);
  void EndCrystalPhase();

 protected:
  void DoVulnerablePhase() override;

 private:
  void OnStartSummon();
  void AfterMinionsSpawned() { countdown_.Rewind(); }
  void AfterSummonCrystalsAnimation();
  void SpawnCrystals(const CrystalTurn& turn);
  void SpawnCrystalLinks();
  void ShowStrikeOnHero();
  void SetTrigger(InteractionTriggerManager* sequencer) { orbTriggers_.SetManager(sequencer); }
  void OnOrbInteract();
  void DisableOrb() { orbTriggers_.Disable(); }
  void StopAllChannelingAudio();

  int orbDamage_ = 1;
  Sounds summonCrystalsAudio_;
  Sounds summonMinionsAudio_;
  Sounds orbChargeAudio_;
  Sounds crystalChannelingAudio_;
  Engine::Template playerDamageParticle_;
  Engine::Handle<Engine::Object> wandPointTransform_;
  std::vector<CrystalTurn> crystalTurns_;

  /// The strikes of this attack that are still to land.
  int attackCounter_ = 0;
  BossCountdown countdown_{TURNS_TO_BREAK_LINK};
  std::vector<Engine::Handle<MontgomeryCrystalBehaviour>> crystals_;
  DamageTriggers orbTriggers_;
  SoundLoop orbChargeAudioSource_;
  SoundLoop crystalChannelingAudioSource_;
  Engine::Handle<Engine::Object> strikeOnHero_;
};

}  // namespace Drov::inline Enemy
