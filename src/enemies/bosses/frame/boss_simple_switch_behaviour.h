#pragma once

#include "turn/switches/simple_switch_behaviour.h"
#include "turn/switches/switch_icon_script.h"

namespace Drov::inline Element {

/// A summoned switch. The room's art knows nothing of it, so it brings its own icon.
class BossSimpleSwitchBehaviour : public SimpleSwitchBehaviour {
 public:
  void CheckData() override {
    if (!Self()->Get<SwitchIconScript>()) throw Engine::DataError("it needs a SwitchIconScript");
  }

  void Awake() override {
    SimpleSwitchBehaviour::Awake();
    switchIconScript_ = Self()->Get<SwitchIconScript>();
  }

 protected:
  void Activate() override { switchIconScript_->SetState(true, true); }
  void Deactivate() override { switchIconScript_->SetState(false, false); }

 private:
  Engine::Handle<SwitchIconScript> switchIconScript_;
};

}  // namespace Drov::inline Element
