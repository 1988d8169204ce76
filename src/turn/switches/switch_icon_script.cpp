/*
 * Shows a switch as two instances, one for on and one for off, with one active at a time. `Awake`
 * builds them, and `Start` finds the rule-side switch on the same cell. `SetState` stores the new
 * state before it raises `OnStateSet`, so listeners that call `GetState` see the new value.
 */
#include "turn/switches/switch_icon_script.h"

#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "core/utils/utils_functions.h"
#include "engine/render/sprite_renderer.h"
#include "turn/grid/interactions_manager.h"
#include "turn/switches/simple_switch_behaviour.h"
#include "turn/switches/switch_group.h"

namespace Drov::inline Utils {

void SwitchIconScript::Describe(Engine::Fields<SwitchIconScript>& fields) {
  fields.Add("switchOnSFXClip", &SwitchIconScript::switchOnSFXClip_)
      .Add("switchOffSFXClip", &SwitchIconScript::switchOffSFXClip_)
      .Add("switchOn", &SwitchIconScript::switchOn_)
      .Add("switchOff", &SwitchIconScript::switchOff_);
}

void SwitchIconScript::Awake() {
  // The two instances take the place of the object's own sprite.
  if (auto* own = Self()->Get<Engine::SpriteRenderer>()) own->SetEnabled(false);
  switchOnPF_ = switchOn_.Instantiate(Self(), Self()->Position());
  switchOffPF_ = switchOff_.Instantiate(Self(), Self()->Position());
  UtilsFunctions::SetTransformSortingOrder(Self(), CurrentPosition().y + GameGlobalVariables::yMap);
  // Silent, but it still raises `OnStateSet`, so listeners can run while `SwitchScript` is null.
  SetState(false, false);
}

void SwitchIconScript::Start() {
  TransformEntity::Start();
  for (const ObjectRecord& record : Grid().getSwitches()) {
    // The cell is the only link between the art and the rules, so the two positions must agree.
    if (record->position == CurrentPosition()) {
      switchScript_ = ComponentOf<SimpleSwitchBehaviour>(*record);
    }
  }
  // The group's clips replace the icon's own, even if those were set.
  if (const SwitchGroup* group = Group()) {
    switchOnSFXClip_ = group->switchOnSFXClip;
    switchOffSFXClip_ = group->switchOffSFXClip;
  }
}

void SwitchIconScript::SetState(bool isActivated, bool playSound) {
  if (switchOnPF_) switchOnPF_->SetActive(isActivated);
  if (switchOffPF_) switchOffPF_->SetActive(!isActivated);
  if (playSound) PlaySound(isActivated ? switchOnSFXClip_ : switchOffSFXClip_);
  SetIsActive(isActivated);
  OnStateSet.Raise();
}

SimpleSwitchBehaviour* SwitchIconScript::SwitchScript() const { return switchScript_; }

SwitchGroup* SwitchIconScript::Group() const {
  return Self()->Parent() ? Self()->Parent()->Get<SwitchGroup>() : nullptr;
}

}  // namespace Drov::inline Utils
