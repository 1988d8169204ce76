/*
 * Lets a room answer its boss. One handler shows the scripted events that match the health
 * reported by OnTakeDamage, and the other invokes its actions on OnSpawnMinions. Both listen only
 * while enabled, and the conditional events are hidden once the map has loaded.
 */
#include "enemies/bosses/frame/boss_room_handlers.h"

#include "enemies/bosses/frame/summoner_boss_behaviour.h"
#include "map/level/map_controller.h"
#include "turn/triggers/actions/anim_param_handlers.h"
#include "turn/triggers/interaction_trigger_manager.h"

namespace Drov::inline Enemy {

using Handler = BossTriggerSwitchOnDamageHandler;

void Handler::TriggerSwitchOnDamage::Describe(Engine::Fields<TriggerSwitchOnDamage>& fields) {
  fields.Add("bossHP", &TriggerSwitchOnDamage::bossHP)
      .Add("trigger", &TriggerSwitchOnDamage::trigger);
}

void Handler::Describe(Engine::Fields<Handler>& fields) {
  fields.Add("defaultTrigger", &Handler::defaultTrigger_).Add("conditions", &Handler::conditions_);
}

void Handler::CheckData() {
  for (const TriggerSwitchOnDamage& condition : conditions_) {
    // Setup and CheckTriggerSwitching use the trigger without testing it, so a missing one is
    // refused here.
    if (!condition.trigger) throw Engine::DataError("a condition needs a \"trigger\"");
  }
}

void Handler::OnEnable() {
  BossBehaviour::OnTakeDamage.Subscribe(this, &Handler::CheckTriggerSwitching);
  MapController::OnLoadFinish.Subscribe(this, &Handler::Setup);
}

void Handler::OnDisable() {
  BossBehaviour::OnTakeDamage.Unsubscribe(this);
  MapController::OnLoadFinish.Unsubscribe(this);
}

void Handler::Setup() {
  for (const TriggerSwitchOnDamage& condition : conditions_) {
    Engine::Object* event = condition.trigger->Self();
    if (auto* heroFlags = event->Get<PlayerAnimParamHandler>()) heroFlags->Setup();
    condition.trigger->SetIsActive(false);
    event->SetActive(false);
  }
}

void Handler::CheckTriggerSwitching(int currentBossHP) {
  bool anyMatches = false;
  for (const TriggerSwitchOnDamage& condition : conditions_) {
    // The health must match exactly: a blow that takes the boss from 5 to 3 passes over a
    // condition for 4.
    const bool matches = condition.bossHP == currentBossHP;
    condition.trigger->Self()->SetActive(matches);
    if (matches) OnTriggerSwitch.Raise(condition.trigger.Get());
    // The loop goes on after a match, both to hide the remaining events and to let several
    // conditions share one health value.
    anyMatches |= matches;
  }
  // With conditions for 6 and 3, a health of 5 shows the default, and a health of 3 hides it.
  if (defaultTrigger_) defaultTrigger_->Self()->SetActive(!anyMatches);
}

void OnSummonBossHandler::Describe(Engine::Fields<OnSummonBossHandler>& fields) {
  fields.Add("callback", &OnSummonBossHandler::callback_);
}

void OnSummonBossHandler::OnEnable() {
  SummonerBossBehaviour::OnSpawnMinions.Subscribe(this, &OnSummonBossHandler::OnSummon);
}

void OnSummonBossHandler::OnDisable() { SummonerBossBehaviour::OnSpawnMinions.Unsubscribe(this); }

}  // namespace Drov::inline Enemy
