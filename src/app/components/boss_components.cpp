/*
 * Ties the boss types to the names by which data refers to them, one Add call for each type.
 * RegisterGameComponents runs the list once at startup, after the ordinary enemies. It covers the
 * bosses' own behaviours as well as the handlers for their rooms and triggers.
 */
#include "app/components/component_table.h"
#include "enemies/bosses/cyberlich/boss_cyberlich_behaviour.h"
#include "enemies/bosses/final/boss_final_behaviour.h"
#include "enemies/bosses/final/boss_final_theme_source.h"
#include "enemies/bosses/frame/boss_health.h"
#include "enemies/bosses/frame/boss_room_handlers.h"
#include "enemies/bosses/frame/boss_simple_switch_behaviour.h"
#include "enemies/bosses/montgomery/boss_montgomery_behaviour.h"
#include "enemies/bosses/montgomery/montgomery_crystal_behaviour.h"
#include "enemies/bosses/montgomery/montgomery_room_handlers.h"
#include "turn/triggers/interaction_trigger_manager.h"

namespace Drov {

using Engine::ComponentTable::Add;

// The compiler can't check a string against its type. Renaming a class leaves the old name in the
// table, and changing a string cuts off data that still uses it.
void RegisterBossComponents() {
  // AnimatedEntity is entered here and in none of the other lists, so it depends on this function
  // being called.
  Add<AnimatedEntity>("AnimatedEntity");
  Add<BossCyberlichBehaviour>("BossCyberlichBehaviour");
  Add<BossFinalBehaviour>("BossFinalBehaviour");
  Add<BossFinalThemeSource>("BossFinalThemeSource");
  Add<BossFinalTriggersHandler>("BossFinalTriggersHandler");
  Add<BossHealth>("BossHealth");
  Add<BossMontgomeryBehaviour>("BossMontgomeryBehaviour");
  Add<BossSimpleSwitchBehaviour>("BossSimpleSwitchBehaviour");
  Add<BossTriggerSwitchOnDamageHandler>("BossTriggerSwitchOnDamageHandler");
  Add<MontgomeryCrystalBehaviour>("MontgomeryCrystalBehaviour");
  Add<MontgomeryLightningHandler>("MontgomeryLightningHandler");
  Add<MontgomerySwitchHandler>("MontgomerySwitchHandler");
  Add<OnSummonBossHandler>("OnSummonBossHandler");
}

}  // namespace Drov
