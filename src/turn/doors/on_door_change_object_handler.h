#pragma once

#include <vector>

#include "turn/doors/door_icon_script.h"

namespace Drov::inline Element {

/// Shows or hides objects, once, after the move in which a door reaches a state.
class OnDoorChangeObjectHandler : public Engine::Component {
 public:
  struct DoorChangeAction {
    static void Describe(Engine::Fields<DoorChangeAction>& fields);

    Engine::Handle<DoorIconScript> DoorScript;
    DOOR_STATE StateTrigger = DOOR_STATE::OPEN;
    bool SetActive = false;
    std::vector<Engine::Handle<Engine::Object>> Objects;
  };

  static void Describe(Engine::Fields<OnDoorChangeObjectHandler>& fields);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void CheckDoorChange();

  std::vector<DoorChangeAction> triggers_;
};

}  // namespace Drov::inline Element
