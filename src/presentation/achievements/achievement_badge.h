#pragma once

#include "engine/scene/object.h"
#include "engine/ui/controls/interface_listener.h"
#include "presentation/achievements/achievement_controller.h"

namespace Engine {
class Text;
}

namespace Drov {

/// One achievement in the list. While it is selected, two shared labels name and explain it, with
/// the interface texts "achievement_<name>" and "achievement_<name>_desc".
class AchievementBadge : public Engine::Component, public Engine::InterfaceListener {
 public:
  static void Describe(Engine::Fields<AchievementBadge>& fields);

  void OnEnable() override;
  void OnSelect() override;

 private:
  DrovAchievement achievement_{};
  Engine::Handle<Engine::Object> earned_, locked_;
  Engine::Handle<Engine::Text> title_, description_;
};

/// Counts the unlocked achievements on its object's text.
class AchievementCounter : public Engine::Component {
 public:
  void OnEnable() override;
};

}  // namespace Drov
