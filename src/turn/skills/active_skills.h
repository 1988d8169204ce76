#pragma once

#include "core/entities/animator_map.h"
#include "turn/skills/player_skill.h"
#include "turn/skills/skill_map.h"

namespace Drov {

/// A skill that the player casts, once between two checkpoints. Casting starts the hero's clip,
/// whose events bring the effect and the end.
class ActivePlayerSkill : public PlayerSkill {
 public:
  void Cast() override;
  void FinishEffect() override;

 protected:
  ActivePlayerSkill(SkillMap skill, AnimatorMap::Bool clip) : skill_(skill), clip_(clip) {}

 private:
  SkillMap skill_;
  AnimatorMap::Bool clip_;
};

/// Hurts everyone in the hero's row and column, as far as the obstacles.
class ShurikenPlayerSkill : public ActivePlayerSkill {
 public:
  static void Describe(Engine::Fields<ShurikenPlayerSkill>& fields);

  ShurikenPlayerSkill()
      : ActivePlayerSkill(SkillMap::SHURIKEN, AnimatorMap::Bool::SKILL_SHURIKEN) {}
  void DoEffect() override { DealDamage(); }

 private:
  void DealDamage() const;

  int damage_ = 0;
  float timeBetweenGFXWaves_ = 0;
  float destroyTime_ = 0;
};

/// Punches everyone in the room.
class GlobalStunPlayerSkill : public ActivePlayerSkill {
 public:
  static void Describe(Engine::Fields<GlobalStunPlayerSkill>& fields);

  GlobalStunPlayerSkill()
      : ActivePlayerSkill(SkillMap::GLOBAL_STUN, AnimatorMap::Bool::SKILL_GLOBALSTUN) {}
  void DoEffect() override;

 private:
  int damage_ = 0;
};

class HealPlayerSkill : public ActivePlayerSkill {
 public:
  static void Describe(Engine::Fields<HealPlayerSkill>& fields);

  HealPlayerSkill() : ActivePlayerSkill(SkillMap::HEALING, AnimatorMap::Bool::SKILL_HEALING) {}
  void DoEffect() override;

 private:
  int healAmount_ = 0;
};

}  // namespace Drov
