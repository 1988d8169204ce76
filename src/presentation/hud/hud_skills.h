#pragma once

#include <array>

#include "engine/scene/object.h"
#include "turn/skills/skill_map.h"

namespace Drov {

class ChangeSpriteScript;

inline namespace HUD {

/// The buttons of the three skills that the player casts.
class HUDSkills : public Engine::Component {
 public:
  static void Describe(Engine::Fields<HUDSkills>& fields);

  void Awake() override;

  /// Shows the buttons of the skills that the hero owns, usable unless they are spent.
  void Setup();
  void ToggleSkillActive(SkillMap skill, bool active);
  void ClearSkills();

 private:
  struct SkillButton {
    SkillMap skill;
    ChangeSpriteScript* art;
  };

  std::array<SkillButton, 3> Buttons() const;

  Engine::Handle<ChangeSpriteScript> shuriken_, stun_, healing_;
};

}  // namespace HUD
}  // namespace Drov
