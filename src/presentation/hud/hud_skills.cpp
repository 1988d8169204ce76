/*
 * Ties each button to its skill and keeps its picture and its clickability in step. `Awake` hides
 * the buttons and connects their clicks once; `Setup` then shows the owned ones, and
 * `ToggleSkillActive` changes a single one as its skill is spent or ready again.
 */
#include "presentation/hud/hud_skills.h"

#include "core/scenes/shortcuts.h"
#include "engine/ui/controls/button.h"
#include "presentation/sprites/change_sprite_script.h"
#include "turn/hero/player_controller.h"
#include "turn/skills/player_skill.h"
#include "turn/skills/skills_manager.h"

namespace Drov::inline HUD {
namespace {

Engine::Button& ButtonOf(const ChangeSpriteScript* art) {
  return *art->Self()->Get<Engine::Button>();
}

/// A button passes the same gate as the skill's key.
void Cast(SkillMap skill) {
  if (Hero() && Hero()->CanMove()) SkillsManager::Instance()->CastSkill(skill);
}

}  // namespace

void HUDSkills::Describe(Engine::Fields<HUDSkills>& fields) {
  fields.Add("shuriken", &HUDSkills::shuriken_)
      .Add("stun", &HUDSkills::stun_)
      .Add("healing", &HUDSkills::healing_);
}

void HUDSkills::Awake() {
  ClearSkills();
  for (const SkillButton& button : Buttons()) {
    // The skill is captured by value, since the row it comes from is gone after the loop.
    ButtonOf(button.art).OnClick.Subscribe(this, [skill = button.skill] { Cast(skill); });
    ButtonOf(button.art).SetInteractable(false);
  }
}

void HUDSkills::Setup() {
  for (const auto& [skill, art] : Buttons()) {
    art->Setup();
    const PlayerSkill* owned = SkillsManager::Instance()->RetrievePlayerScript(skill);
    art->Self()->SetActive(owned != nullptr);
    // The null test comes first, so a skill that is not owned is never asked for its cooldown.
    ToggleSkillActive(skill, owned && !owned->OnCooldown());
  }
}

// A skill without a button here matches no row and changes nothing.
void HUDSkills::ToggleSkillActive(SkillMap skill, bool active) {
  for (const SkillButton& button : Buttons()) {
    if (button.skill != skill) continue;
    button.art->SetState(active);
    ButtonOf(button.art).SetInteractable(active);
  }
}

void HUDSkills::ClearSkills() {
  for (const SkillButton& button : Buttons()) button.art->Self()->SetActive(false);
}

std::array<HUDSkills::SkillButton, 3> HUDSkills::Buttons() const {
  return {{{SkillMap::SHURIKEN, shuriken_},
           {SkillMap::GLOBAL_STUN, stun_},
           {SkillMap::HEALING, healing_}}};
}

}  // namespace Drov::inline HUD
