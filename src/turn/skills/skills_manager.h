#pragma once

#include <vector>

#include "core/framework/singleton.h"
#include "turn/skills/player_skill.h"
#include "turn/skills/skill_map.h"

namespace Drov {

/// The skills that the hero owns in this level.
class SkillsManager : public Singleton<SkillsManager> {
 public:
  static void Describe(Engine::Fields<SkillsManager>& fields);
  /// By a pick-up's `type`; an unknown one gives `REGEN`.
  static SkillMap GetSkillById(int id);

  /// Whether it is new. Unless `active`, it is owned but cannot be used.
  bool AddPlayerSkill(SkillMap skill, bool active);
  bool AddPlayerSkill(int type) { return AddPlayerSkill(GetSkillById(type), true); }
  bool RemovePlayerSkill(SkillMap skill);
  void ClearSkills();
  bool ContainsPlayerSkill(SkillMap skill) const { return RetrievePlayerScript(skill) != nullptr; }
  /// Null unless it is owned.
  PlayerSkill* RetrievePlayerScript(SkillMap skill) const;
  /// In the order they were gained.
  std::vector<int> GetSkills() const;

  /// Does nothing unless it is owned and ready.
  void CastSkill(SkillMap skill);
  /// For the hero's clips: the effect lands, and the clip ends.
  void DoSkillEffect(SkillMap skill);
  void FinishSkillEffect(SkillMap skill);
  /// At a checkpoint.
  void ResetCooldown();

  /// For the developer menu.
  bool NoCooldown() const { return noCooldown_; }
  void SetNoCooldown(bool noCooldown) { noCooldown_ = noCooldown; }

 private:
  /// Null for a value that names no skill.
  PlayerSkill* GetSkillScript(SkillMap skill) const;

  /// Carries one component of every skill.
  Engine::Handle<Engine::Object> skillsConfig_;
  std::vector<SkillMap> playerSkills_;
  bool noCooldown_ = false;
};

}  // namespace Drov
