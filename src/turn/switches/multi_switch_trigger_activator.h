#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Drov {

class InteractionTriggerManager;
inline namespace Utils {
class SwitchIconScript;
}

/// When the room is entered with just one of its switches still off, enables that switch's
/// triggers; otherwise none.
class MultiSwitchTriggerActivator : public Engine::Component {
 public:
  struct SwitchTriggerList {
    static void Describe(Engine::Fields<SwitchTriggerList>& fields);

    Engine::Handle<SwitchIconScript> Switch;
    std::vector<Engine::Handle<InteractionTriggerManager>> Triggers;
  };

  static void Describe(Engine::Fields<MultiSwitchTriggerActivator>& fields);

  void OnEnable() override;
  void OnDisable() override;

  void Setup();
  /// Enables the triggers of that entry alone; -1 stands for none.
  void SetSwitchTriggersActive(int switchIndex);

 private:
  std::vector<SwitchTriggerList> switchTriggerList_;
};

}  // namespace Drov
