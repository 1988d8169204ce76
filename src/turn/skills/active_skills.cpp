/*
 * Runs the skills that the player fires by hand, in three steps. `Cast` takes the stage, starts
 * the hero's clip and spends the skill; `DoEffect` applies the damage or the healing;
 * `FinishEffect` stops the clip and gives the stage back. Nothing here chains the steps, so input
 * stays locked under this skill until `FinishEffect` is called on it.
 */
#include "turn/skills/active_skills.h"

#include "core/scenes/shortcuts.h"
#include "enemies/common/enemy_behaviour.h"
#include "enemies/roster/enemies_manager.h"
#include "presentation/hud/hud_controller.h"
#include "turn/cross/four_way_attack_utils.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"
#include "turn/skills/skills_manager.h"

namespace Drov {

void ActivePlayerSkill::Cast() {
  TakeStage();
  Hero()->PlayAnimation(clip_);
  // With `NoCooldown` on, the skill stays ready, so the HUD is given the stored state rather than
  // a fixed "spent".
  SetOnCooldown(!SkillsManager::Instance()->NoCooldown());
  Hud().ToggleSkill(skill_, !OnCooldown());
}

void ActivePlayerSkill::FinishEffect() {
  Hero()->StopAnimation(clip_);
  LeaveStage();
}

void ShurikenPlayerSkill::Describe(Engine::Fields<ShurikenPlayerSkill>& fields) {
  fields.Add("damage", &ShurikenPlayerSkill::damage_)
      .Add("timeBetweenGFXWaves", &ShurikenPlayerSkill::timeBetweenGFXWaves_)
      .Add("destroyTime", &ShurikenPlayerSkill::destroyTime_);
}

void ShurikenPlayerSkill::DealDamage() const {
  using Cross = FourWayAttackUtils;
  const GridPosition origin = Hero()->CurrentPosition();
  // One set of bounds limits both the enemies hit and the tiles drawn, so the picture matches the
  // damage.
  const ObstacleBounds bounds = ObstacleBounds::Around(origin, false);
  for (EnemyBehaviour* enemy : Cross::EnemiesInsideBounds(origin, bounds, Cross::kBothDirections)) {
    Cross::SendDamage(origin, enemy, damage_, timeBetweenGFXWaves_);
  }
  Cross::CreateGFXTiles(origin, PoolMap::SKILL_SHURIKEN_HORIZONTAL_TILE,
                        PoolMap::SKILL_SHURIKEN_VERTICAL_TILE, bounds, destroyTime_,
                        timeBetweenGFXWaves_);
}

void GlobalStunPlayerSkill::Describe(Engine::Fields<GlobalStunPlayerSkill>& fields) {
  fields.Add("damage", &GlobalStunPlayerSkill::damage_);
}

void GlobalStunPlayerSkill::DoEffect() {
  for (EnemyBehaviour* enemy : EnemiesManager::Instance()->Enemies()) {
    // An invulnerable enemy gets neither the damage nor the particles.
    if (enemy->IsInvulnerable()) continue;
    enemy->ResolveDamageCalculation(AttackType::OMNI, damage_, true, true);
    Grid().PlayParticleGFX(enemy->CurrentPosition().ToVector(), PoolMap::SKILL_GLOBAL_STUN, true);
  }
  Hero()->PlayerStartOmni(damage_);
}

void HealPlayerSkill::Describe(Engine::Fields<HealPlayerSkill>& fields) {
  fields.Add("healAmount", &HealPlayerSkill::healAmount_);
}

void HealPlayerSkill::DoEffect() { Hero()->AddLife(healAmount_); }

}  // namespace Drov
