/*
 * Applies the developer switches to skills, HUD and world map. SetPowers swaps the hero's skills
 * as a whole, while RunUpdate polls keys that add or remove single passive skills as long as the
 * POWERS flag is set. The skills manager holds what the hero owns, and the HUD labels take their
 * colour from it. RefreshHacks carries the blocker switch over to a newly loaded scene and resets
 * the time scale.
 */
#include "presentation/developer/hack_manager.h"

#include "core/save/game_save.h"
#include "core/scenes/shortcuts.h"
#include "core/time/game_time.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/text.h"
#include "map/level/map_controller.h"
#include "map/world/level_blip.h"
#include "presentation/developer/debug_variables.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/input/input_locker.h"
#include "turn/hero/player_controller.h"
#include "turn/skills/skills_manager.h"

namespace Drov {
namespace {

struct PassiveHack {
  Engine::Key key;
  SkillMap skill;
  const char* label;
};

constexpr PassiveHack kRegenHack{Engine::Key::Key4, SkillMap::REGEN, "#Hack_Regen"};
constexpr PassiveHack kReturnDamageHack{Engine::Key::Key6, SkillMap::RETURN_DMG, "#Hack_ReturnDmg"};

void ColourLabel(const PassiveHack& hack) {
  constexpr Engine::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};
  const bool owned = SkillsManager::Instance()->ContainsPlayerSkill(hack.skill);
  Hud().Self()->Find(hack.label)->Get<Engine::Text>()->SetColor(owned ? kGreen : kRed);
}

void ToggleOnKey(const PassiveHack& hack) {
  if (!Engine::Input::State(hack.key).WentDown()) return;
  SkillsManager& skills = *SkillsManager::Instance();
  // A failed removal means that the skill was not owned, so it is added instead; one key thus
  // works both ways without a state of its own.
  if (!skills.RemovePlayerSkill(hack.skill)) skills.AddPlayerSkill(hack.skill, true);
  ColourLabel(hack);
}

}  // namespace

void HackManager::RunUpdate() {
  if (DebugVariables::DebugFlags[DebugVariables::Flags::POWERS]) HandlePassiveSkills();
}

void HackManager::RefreshHacks() {
  // Only the switched-off state needs carrying over: with the flag on, the blockers are left as
  // they are.
  if (OnWorldMap() && !DebugVariables::DebugFlags[DebugVariables::Flags::LEVEL_BLOCKERS]) {
    UpdateLevelBlockers(false);
  }
  GameTime::ResetTimeScale();
}

void HackManager::SetPowers(bool active) {
  using enum SkillMap;
  SkillsManager& skills = *SkillsManager::Instance();
  powersUnlocked_ = active;
  skills.SetNoCooldown(active);
  if (!active) {
    // Emptied before the saved skills are loaded, so none of the six stays behind unless the save
    // holds it.
    skills.ClearSkills();
    Hud().SetHUDHacksActive(false);
    Level().LoadSkills(GameSave::CurrentGame());
    return;
  }

  Hud().SetHUDHacksActive(true);
  for (const SkillMap skill : {REGEN, SHURIKEN, SHIELD, GLOBAL_STUN, RETURN_DMG, HEALING}) {
    // The shield has to be cast as well as owned.
    if (skills.AddPlayerSkill(skill, true) && skill == SHIELD) skills.CastSkill(skill);
  }
  skills.ResetCooldown();
  Hud().SetupSkills();
  ColourLabel(kRegenHack);
  ColourLabel(kReturnDamageHack);
}

void HackManager::UpdateLevelBlockers(bool active) {
  // Nodes out of view may be switched off.
  for (auto* node : Engine::World::FindAll<LevelBlip>(Engine::Include::Inactive)) {
    node->SetBlockerActive(active);
  }
}

void HackManager::HandlePassiveSkills() {
  if (!Hero() || InputLocker::Locked()) return;
  ToggleOnKey(kRegenHack);
  if (Engine::Input::State(Engine::Key::Key5).WentDown()) {
    SkillsManager& skills = *SkillsManager::Instance();
    // Tests the shield itself, not the owned skill: a hero who has the skill but no shield gets it
    // cast anew.
    if (Hero()->HasShield()) {
      skills.RemovePlayerSkill(SkillMap::SHIELD);
    } else {
      skills.AddPlayerSkill(SkillMap::SHIELD, true);
      skills.CastSkill(SkillMap::SHIELD);
    }
  }
  ToggleOnKey(kReturnDamageHack);
}

}  // namespace Drov
