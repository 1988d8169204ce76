/*
 * Passes the skill button calls on to the HUD's skills part, or drops them in a scene without one,
 * and clears the buttons when the developer's panel is hidden.
 */
#include "presentation/hud/hud_controller.h"
#include "presentation/hud/hud_skills.h"

namespace Drov::inline HUD {

void HUDController::SetupSkills() {
  if (skills_) skills_->Setup();
}

void HUDController::ToggleSkill(SkillMap skill, bool active) {
  if (skills_) skills_->ToggleSkillActive(skill, active);
}

void HUDController::ClearSkills() {
  if (skills_) skills_->ClearSkills();
}

void HUDController::SetHUDHacksActive(bool active) {
  hudHacks_->SetActive(active);
  if (!active) ClearSkills();
}

}  // namespace Drov::inline HUD
