/*
 * Makes the room's lights and its orb switch follow the boss fight. Both components listen to the
 * boss's static events from OnEnable() to OnDisable() and hold no pointer to the boss. The switch
 * charges when minions or crystals appear, turns active when the phase ends, discharges when the
 * boss is hurt, and loses its trigger when he dies. The lights answer the same events by fading
 * sets of sprites in and out.
 */
#include "enemies/bosses/montgomery/montgomery_room_handlers.h"

#include "core/scenes/shortcuts.h"
#include "core/utils/utils_functions.h"
#include "enemies/bosses/frame/boss_room_handlers.h"
#include "enemies/bosses/montgomery/boss_montgomery_behaviour.h"
#include "engine/render/sprite_renderer.h"
#include "turn/triggers/interaction_trigger_manager.h"

namespace Drov::inline Enemy {
namespace {

using Boss = BossMontgomeryBehaviour;
using Flag = AnimatorMap::Bool;
using Lighting = MontgomeryLightningHandler;
using Orb = MontgomerySwitchHandler;

// Shared by both components, so an event that either one subscribes to in OnEnable() needs its
// line here too. The events are static and outlive their listeners; a forgotten entry would still
// be there after the component is gone.
void UnsubscribeFromFight(const Engine::Component* listener) {
  Boss::OnSpawnMinions.Unsubscribe(listener);
  Boss::OnSpawnCrystals.Unsubscribe(listener);
  Boss::OnPhaseEnd.Unsubscribe(listener);
  Boss::OnTakeDamage.Unsubscribe(listener);
  Boss::OnDeath.Unsubscribe(listener);
}

}  // namespace

void Lighting::Describe(Engine::Fields<Lighting>& fields) {
  fields.Add("phaseLightFadeSpeed", &Lighting::phaseLightFadeSpeed_)
      .Add("lightOnAudio", &Lighting::lightOnAudio_)
      .Add("lightOffAudio", &Lighting::lightOffAudio_)
      .Add("rhythmLighting", &Lighting::rhythmLighting_)
      .Add("minionPhaseLightning", &Lighting::minionPhaseLightning_)
      .Add("crystalPhaseLightning", &Lighting::crystalPhaseLightning_)
      .Add("buttonPhaseLightning", &Lighting::buttonPhaseLightning_);
}

void Lighting::OnEnable() {
  Boss::OnSpawnMinions.Subscribe(this, &Lighting::OnMinions);
  Boss::OnSpawnCrystals.Subscribe(this, &Lighting::OnCrystals);
  Boss::OnPhaseEnd.Subscribe(this, &Lighting::OnVulnerable);
  Boss::OnTakeDamage.Subscribe(this, &Lighting::OnHurt);
  Boss::OnDeath.Subscribe(this, &Lighting::OnDeath);
}

void Lighting::OnDisable() { UnsubscribeFromFight(this); }

// A negative speed fades out. The three sets go dark at the start at a rate of 1, whatever
// phaseLightFadeSpeed_ is.
void Lighting::Start() { FadeAll(-1); }

/// Each set fades under an identity of its own, or one set's fade would cancel another's.
void Lighting::Fade(const Lights& lights, float speed) {
  // An empty set is left alone, because front() needs at least one light.
  if (!lights.empty()) UtilsFunctions::FadeSprites(lights, speed, lights.front()->InstanceId());
}

void Lighting::FadeAll(float speed) const {
  Fade(minionPhaseLightning_, speed);
  Fade(crystalPhaseLightning_, speed);
  Fade(buttonPhaseLightning_, speed);
}

void Lighting::SwitchOn(const Lights& lights) const {
  Fade(lights, phaseLightFadeSpeed_);
  PlayRandomSound(lightOnAudio_);
}

void Lighting::OnVulnerable() {
  FadeAll(-phaseLightFadeSpeed_);
  PlayRandomSound(lightOffAudio_);
  // This set was told to fade out just above. The new fade has the same identity and so takes the
  // place of that one, while the other two sets go on fading out.
  Fade(buttonPhaseLightning_, phaseLightFadeSpeed_);
}

void Lighting::OnHurt(int /*health*/) {
  // OnVulnerable() leaves the button set as the one that is lit, so no other set is put out here.
  Fade(buttonPhaseLightning_, -phaseLightFadeSpeed_);
  PlayRandomSound(lightOffAudio_);
}

void Lighting::OnDeath() {
  if (rhythmLighting_) rhythmLighting_->SetActive(false);
}

void Orb::Describe(Engine::Fields<Orb>& fields) {
  fields.Add("animatedSwitch", &Orb::animatedSwitch_).Add("switchTrigger", &Orb::switchTrigger_);
}

void Orb::CheckData() {
  // The event handlers below use both without a test, so a missing one is refused here.
  if (!animatedSwitch_ || !switchTrigger_) {
    throw Engine::DataError(R"(it needs an "animatedSwitch" and a "switchTrigger")");
  }
}

void Orb::OnEnable() {
  Boss::OnSpawnMinions.Subscribe(this, &Orb::SwitchCharge);
  Boss::OnSpawnCrystals.Subscribe(this, &Orb::SwitchCharge);
  Boss::OnPhaseEnd.Subscribe(this, &Orb::SwitchReady);
  Boss::OnTakeDamage.Subscribe(this, &Orb::SwitchDischarge);
  Boss::OnDeath.Subscribe(this, &Orb::DeactivateSwitch);
  // The boss listens to this event as well, so both change to a new trigger manager together.
  BossTriggerSwitchOnDamageHandler::OnTriggerSwitch.Subscribe(this, &Orb::SetTrigger);
}

void Orb::OnDisable() {
  UnsubscribeFromFight(this);
  BossTriggerSwitchOnDamageHandler::OnTriggerSwitch.Unsubscribe(this);
}

// The boss asks for this in his Start(); later changes reach him through OnTriggerSwitch.
InteractionTriggerManager* Orb::OrbTrigger() const { return switchTrigger_; }
void Orb::SetTrigger(InteractionTriggerManager* trigger) { switchTrigger_ = trigger; }

void Orb::SwitchCharge() { animatedSwitch_->PlayAnimation(Flag::CHARGE); }

void Orb::SwitchReady() {
  animatedSwitch_->StopAnimation(Flag::CHARGE);
  animatedSwitch_->PlayAnimation(Flag::ACTIVE);
}

void Orb::SwitchDischarge(int /*health*/) { animatedSwitch_->StopAnimation(Flag::ACTIVE); }

// Acts on the manager that is current at the time of death, which SetTrigger() may have replaced
// during the fight.
void Orb::DeactivateSwitch() { switchTrigger_->SetIsActive(false); }

}  // namespace Drov::inline Enemy
