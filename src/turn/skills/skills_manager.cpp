/*
 * Keeps the list of owned skills and passes each call on to the skill's script, a component of one
 * shared config object. Most calls go through `RetrievePlayerScript`, which gives null for a skill
 * that is not owned, so casting or finishing such a skill does nothing. The cooldown lives on the
 * script and not in the list, so it survives removal until the skill is added again.
 */
#include "turn/skills/skills_manager.h"

#include "core/scenes/shortcuts.h"
#include "presentation/hud/hud_controller.h"
#include "turn/skills/active_skills.h"
#include "turn/skills/passive_skills.h"

namespace Drov {
namespace {

// Gives every component type the same function signature, so that the table below can hold them
// side by side.
template <class Skill>
PlayerSkill* Find(const Engine::Object& config) {
  return config.Get<Skill>();
}

struct SkillKind {
  SkillMap skill;
  int pickupType;
  PlayerSkill* (*find)(const Engine::Object&);
};

// A skill needs a row here to be found or added. Pick-up numbers do not follow the enum:
// `SHURIKEN` is pick-up 1, yet the enum names it last.
constexpr SkillKind kSkills[] = {
    {SkillMap::SHURIKEN, 1, Find<ShurikenPlayerSkill>},
    {SkillMap::REGEN, 2, Find<RegenPlayerSkill>},
    {SkillMap::GLOBAL_STUN, 3, Find<GlobalStunPlayerSkill>},
    {SkillMap::SHIELD, 4, Find<ShieldPlayerSkill>},
    {SkillMap::HEALING, 5, Find<HealPlayerSkill>},
    {SkillMap::RETURN_DMG, 6, Find<ReturnDamageSkill>},
    {SkillMap::NINJA_SUIT, 7, Find<NinjaSuitPlayerSkill>},
};

}  // namespace

void SkillsManager::Describe(Engine::Fields<SkillsManager>& fields) {
  fields.Add("skillsConfig", &SkillsManager::skillsConfig_);
}

SkillMap SkillsManager::GetSkillById(int id) {
  const auto* kind = std::ranges::find(kSkills, id, &SkillKind::pickupType);
  return kind == std::end(kSkills) ? SkillMap::REGEN : kind->skill;
}

PlayerSkill* SkillsManager::GetSkillScript(SkillMap skill) const {
  const auto* kind = std::ranges::find(kSkills, skill, &SkillKind::skill);
  return kind == std::end(kSkills) ? nullptr : kind->find(*skillsConfig_);
}

PlayerSkill* SkillsManager::RetrievePlayerScript(SkillMap skill) const {
  return std::ranges::count(playerSkills_, skill) > 0 ? GetSkillScript(skill) : nullptr;
}

// Adding an owned skill again does not list it twice, but it does reset the cooldown state and, if
// `active`, runs `OnAdquire` once more; the result is then false.
bool SkillsManager::AddPlayerSkill(SkillMap skill, bool active) {
  PlayerSkill* script = GetSkillScript(skill);
  if (!script) return false;
  const bool isNew = !ContainsPlayerSkill(skill);
  if (isNew) playerSkills_.push_back(skill);
  script->SetOnCooldown(!active);
  if (active) script->OnAdquire();
  return isNew;
}

bool SkillsManager::RemovePlayerSkill(SkillMap skill) {
  PlayerSkill* script = RetrievePlayerScript(skill);
  if (!script) return false;
  script->OnDispose();
  std::erase(playerSkills_, skill);
  return true;
}

void SkillsManager::ClearSkills() {
  // The script needs no null check, as `AddPlayerSkill` lists a skill only after finding its
  // script.
  for (const SkillMap skill : playerSkills_) GetSkillScript(skill)->OnDispose();
  playerSkills_.clear();
}

std::vector<int> SkillsManager::GetSkills() const {
  std::vector<int> values;
  for (const SkillMap skill : playerSkills_) values.push_back(static_cast<int>(skill));
  return values;
}

void SkillsManager::CastSkill(SkillMap skill) {
  PlayerSkill* script = RetrievePlayerScript(skill);
  if (script && !script->OnCooldown()) script->Cast();
}

void SkillsManager::DoSkillEffect(SkillMap skill) {
  if (PlayerSkill* script = RetrievePlayerScript(skill)) script->DoEffect();
}

void SkillsManager::FinishSkillEffect(SkillMap skill) {
  if (PlayerSkill* script = RetrievePlayerScript(skill)) script->FinishEffect();
}

void SkillsManager::ResetCooldown() {
  for (const SkillMap skill :
       {SkillMap::SHURIKEN, SkillMap::GLOBAL_STUN, SkillMap::HEALING, SkillMap::SHIELD}) {
    if (PlayerSkill* script = RetrievePlayerScript(skill)) {
      script->SetOnCooldown(false);
      // The shield is cast at once, which is how it returns without the player's doing.
      if (skill == SkillMap::SHIELD) script->Cast();
    }
    // The button is toggled whether or not the skill is owned.
    Hud().ToggleSkill(skill, true);
  }
}

}  // namespace Drov
