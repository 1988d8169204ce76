#pragma once

#include <array>
#include <string>

#include "engine/scene/object.h"
#include "turn/skills/skill_map.h"

namespace Engine {
class Text;
}

namespace Drov::inline Screen {

/// The pause menu's list of moves. The skills that the hero has yet to find are locked.
class PauseMovelist : public Engine::Component {
 public:
  static void Describe(Engine::Fields<PauseMovelist>& fields);

  void Awake() override;
  void OnEnable() override;

  void ChangeDescription(const std::string& localizationEntryCode);
  /// Shows that demonstration in place of its siblings.
  void ShowMove(Engine::Handle<Engine::Object> demonstration);

 private:
  using Label = Engine::Handle<Engine::Text>;
  static constexpr std::size_t kSkillRows = 6;

  struct Row {
    SkillMap skill;
    Engine::Text* label;
  };

  std::array<Row, kSkillRows> Rows() const;

  Label moveDescription_;
  Label skillRegen_, skillShuriken_, skillGlobalStun_;
  Label skillShield_, skillHealing_, skillReturnDamage_;

  std::array<bool, kSkillRows> locked_{};
};

}  // namespace Drov::inline Screen
