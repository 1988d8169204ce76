/*
 * Carries out the skills that need no clip of the hero: `Cast` runs `DoEffect` directly. The
 * shield and the two auras come on in `OnAdquire` and go in `OnDispose`, so both calls must be
 * paired. Regeneration is the one that takes the stage.
 */
#include "turn/skills/passive_skills.h"

#include "core/scenes/shortcuts.h"
#include "map/level/map_controller.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov {

void ShieldPlayerSkill::OnDispose() { Hero()->LoseShield(); }

void ShieldPlayerSkill::DoEffect() { Hero()->GainShield(); }

void RegenPlayerSkill::Describe(Engine::Fields<RegenPlayerSkill>& fields) {
  fields.Add("lifeAmount", &RegenPlayerSkill::lifeAmount_)
      .Add("enemyMinKills", &RegenPlayerSkill::enemyMinKills_)
      .Add("particleTimeLength", &RegenPlayerSkill::particleTimeLength_);
}

void RegenPlayerSkill::OnAdquire() { Hero()->SetSwordAura(true); }

void RegenPlayerSkill::OnDispose() { Hero()->SetSwordAura(false); }

void RegenPlayerSkill::Cast() {
  TakeStage();
  Grid().PlayParticleGFX(Hero()->CurrentPosition().ToVector(), PoolMap::SKILL_REGEN_TRIGGER, true);
  DoEffect();
  // No clip ends this skill, so a timer must call `FinishEffect`, or the input would stay locked.
  // The healing has already landed by then.
  Invoke([this] { FinishEffect(); }, particleTimeLength_);
}

void RegenPlayerSkill::DoEffect() { Hero()->AddLife(lifeAmount_); }

void ReturnDamageSkill::Describe(Engine::Fields<ReturnDamageSkill>& fields) {
  fields.Add("damage", &ReturnDamageSkill::damage_);
}

void ReturnDamageSkill::OnAdquire() {
  Hero()->SetReturnDamageAura(true);
  // The thorns stay hidden until `DoEffect` shows them for a returned hit.
  if (Engine::Object* thorns = Hero()->ReturnDamageHitGFX()) thorns->SetActive(false);
}

void ReturnDamageSkill::OnDispose() { Hero()->SetReturnDamageAura(false); }

void ReturnDamageSkill::DoEffect() {
  Hero()->ReturnDamageToLastAttacker(damage_);
  if (Engine::Object* thorns = Hero()->ReturnDamageHitGFX()) {
    thorns->SetActive(true);
    Grid().PlayParticleGFX(thorns, true);
  }
}

void NinjaSuitPlayerSkill::Describe(Engine::Fields<NinjaSuitPlayerSkill>& fields) {
  fields.Add("suitedHero", &NinjaSuitPlayerSkill::suitedHero_);
}

void NinjaSuitPlayerSkill::DoEffect() {
  // The old hero is kept in a local, because its cell and the pointer itself are still needed
  // after it is switched off.
  PlayerController* hero = Hero();
  hero->Self()->SetActive(false);
  Level().SpawnPlayer(suitedHero_, hero->CurrentPosition(), hero);
}

}  // namespace Drov
