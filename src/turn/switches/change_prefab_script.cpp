/*
 * Swaps one object for another as soon as all the listed switch icons are on. `Start` shows the
 * primary state and checks at once; after that, each `OnStateSet`, from any icon, repeats the
 * check. `CheckChange` never swaps back, so a switch that goes off later leaves the second state
 * in place.
 */
#include "turn/switches/change_prefab_script.h"

#include <algorithm>

#include "engine/render/effects/particle_system.h"
#include "turn/switches/simple_switch_behaviour.h"
#include "turn/switches/switch_icon_script.h"

namespace Drov::inline Utils {

void ChangePrefabScript::Describe(Engine::Fields<ChangePrefabScript>& fields) {
  fields.Add("primaryState", &ChangePrefabScript::primaryState_)
      .Add("secondState", &ChangePrefabScript::secondState_)
      .Add("activeSwitches", &ChangePrefabScript::activeSwitches_);
}

void ChangePrefabScript::CheckData() {
  if (!primaryState_ || !secondState_) {
    throw Engine::DataError(Self()->Path() + ": needs a \"primaryState\" and a \"secondState\"");
  }
}

void ChangePrefabScript::OnEnable() {
  SwitchIconScript::OnStateSet.Subscribe(this, &ChangePrefabScript::CheckChange);
}

void ChangePrefabScript::OnDisable() { SwitchIconScript::OnStateSet.Unsubscribe(this); }

void ChangePrefabScript::Start() {
  // Otherwise activating the second state could start the particles by itself, past the conditions
  // in `Change`.
  for (const Engine::Object* child : secondState_->Children()) {
    if (auto* particles = child->Get<Engine::ParticleSystem>()) particles->playOnAwake = false;
  }
  Change(false);
  CheckChange();
}

void ChangePrefabScript::CheckChange() {
  // The first switch speaks for the whole list. Saved with a count of 1 and restored as on, it
  // reads 2 here, so the swap shows no particles.
  if (!activeSwitches_.empty() && activeSwitches_.front()) {
    // A restore counts as another activation, so only the very first one celebrates.
    const SimpleSwitchBehaviour* first = activeSwitches_.front()->SwitchScript();
    canPlayParticles_ = first && first->ActivatedCount() == 1;
  }
  // A missing icon counts as off and blocks the swap; an empty list passes at once.
  const auto isOn = [](const SwitchIconScript* icon) { return icon && icon->GetState(); };
  if (std::ranges::all_of(activeSwitches_, isOn)) Change(true);
}

void ChangePrefabScript::Change(bool isActivated) {
  primaryState_->SetActive(!isActivated);
  secondState_->SetActive(isActivated);
  if (!isActivated || !canPlayParticles_ || alreadyPlayed_) return;
  if (auto* particles = secondState_->GetInChildren<Engine::ParticleSystem>()) particles->Play();
  alreadyPlayed_ = true;
}

}  // namespace Drov::inline Utils
