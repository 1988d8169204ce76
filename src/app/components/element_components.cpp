/*
 * Enters the things that stand in a room and react during play: blocks, carts and tracks, hazards
 * and switches. The countdown and the sentry bot are listed with them, though their headers lie in
 * other folders. The function only adds entries and keeps no state of its own.
 */
#include "app/components/component_table.h"
#include "enemies/sentry/sentry_bot_enemy_behaviour.h"
#include "presentation/widgets/countdown_controller.h"
#include "turn/blocks/block_breakable.h"
#include "turn/blocks/block_movable.h"
#include "turn/blocks/cart_movable.h"
#include "turn/blocks/track_piece.h"
#include "turn/hazards/land_mine_behaviour.h"
#include "turn/hazards/turret_behaviour.h"
#include "turn/switches/change_prefab_script.h"
#include "turn/switches/multi_switch_trigger_activator.h"
#include "turn/switches/simple_switch_behaviour.h"
#include "turn/switches/switch_group.h"
#include "turn/switches/switch_icon_script.h"

namespace Drov {

using Engine::ComponentTable::Add;

void RegisterElementComponents() {
  Add<BlockBreakable>("BlockBreakable");
  Add<BlockMovable>("BlockMovable");
  Add<CartMovable>("CartMovable");
  Add<ChangePrefabScript>("ChangePrefabScript");
  Add<CountdownController>("CountdownController");
  Add<LandMineBehaviour>("LandMineBehaviour");
  Add<MultiSwitchTriggerActivator>("MultiSwitchTriggerActivator");
  // The sentry bot is an enemy by folder but has its entry here, so look for it in this list and
  // not in RegisterEnemyComponents.
  Add<SentryBotEnemyBehaviour>("SentryBotEnemyBehaviour");
  Add<SimpleSwitchBehaviour>("SimpleSwitchBehaviour");
  Add<SwitchGroup>("SwitchGroup");
  Add<SwitchIconScript>("SwitchIconScript");
  Add<TrackPiece>("TrackPiece");
  Add<TurretBehaviour>("TurretBehaviour");
}

}  // namespace Drov
