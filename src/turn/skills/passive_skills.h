#pragma once

#include "engine/scene/template.h"
#include "turn/skills/player_skill.h"

namespace Drov {

/// Absorbs one hit, and comes back at every checkpoint.
class ShieldPlayerSkill : public PlayerSkill {
 public:
  void OnAdquire() override { DoEffect(); }
  void OnDispose() override;
  void Cast() override { DoEffect(); }
  void DoEffect() override;
};

/// Heals after a move that has killed enough enemies.
class RegenPlayerSkill : public PlayerSkill {
 public:
  static void Describe(Engine::Fields<RegenPlayerSkill>& fields);

  int EnemyMinKills() const { return enemyMinKills_; }

  void OnAdquire() override;
  void OnDispose() override;
  void Cast() override;
  void DoEffect() override;
  void FinishEffect() override { LeaveStage(); }

 private:
  int lifeAmount_ = 2;
  int enemyMinKills_ = 0;
  float particleTimeLength_ = 1.5f;
};

/// Hurts and stuns whoever strikes the hero from the next cell.
class ReturnDamageSkill : public PlayerSkill {
 public:
  static void Describe(Engine::Fields<ReturnDamageSkill>& fields);

  void OnAdquire() override;
  void OnDispose() override;
  void Cast() override { DoEffect(); }
  void DoEffect() override;

 private:
  int damage_ = 1;
};

/// Owning it is what counts: the story asks for it. Casting it puts the suit on.
class NinjaSuitPlayerSkill : public PlayerSkill {
 public:
  static void Describe(Engine::Fields<NinjaSuitPlayerSkill>& fields);

  void Cast() override { DoEffect(); }
  void DoEffect() override;

 private:
  Engine::Template suitedHero_;
};

}  // namespace Drov
