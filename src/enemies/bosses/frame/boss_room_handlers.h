#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/scene/actions.h"
#include "engine/scene/component.h"

/// What a boss's room can do as the fight goes on.
namespace Drov {

class InteractionTriggerManager;

inline namespace Enemy {

/// Shows the scripted events that belong to the health the boss has left, and hides the others.
class BossTriggerSwitchOnDamageHandler : public Engine::Component {
 public:
  struct TriggerSwitchOnDamage {
    static void Describe(Engine::Fields<TriggerSwitchOnDamage>& fields);

    int bossHP = 0;
    Engine::Handle<InteractionTriggerManager> trigger;
  };

  static inline Engine::Event<InteractionTriggerManager*> OnTriggerSwitch;

  static void Describe(Engine::Fields<BossTriggerSwitchOnDamageHandler>& fields);

  void CheckData() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Setup();
  void CheckTriggerSwitching(int currentBossHP);

  /// Shown while no condition holds; may be null.
  Engine::Handle<InteractionTriggerManager> defaultTrigger_;
  std::vector<TriggerSwitchOnDamage> conditions_;
};

/// Makes its calls whenever a boss has summoned minions.
class OnSummonBossHandler : public Engine::Component {
 public:
  static void Describe(Engine::Fields<OnSummonBossHandler>& fields);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSummon() { callback_.Invoke(); }

  Engine::Actions callback_;
};

}  // namespace Enemy
}  // namespace Drov
