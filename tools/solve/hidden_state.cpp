/*
 * Turns what the live game remembers into JSON, so that a search can tell apart states that
 * otherwise look alike. HiddenState reads the grid and the world into one array per kind of
 * object, and ForgetTheDead does the opposite to a finished state, removing differences that no
 * longer matter. Search::Look applies both before it hashes the dump, so what is added or dropped
 * here decides which states count as one.
 */
#include "solve/hidden_state.h"

#include "core/scenes/shortcuts.h"
#include "enemies/bosses/frame/boss_behaviour.h"
#include "enemies/kinds/immortal_blob_enemy_behaviour.h"
#include "enemies/sentry/sentry_bot_enemy_behaviour.h"
#include "engine/scene/world.h"
#include "map/checkpoints/checkpoint_element.h"
#include "map/level/map_controller.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hazards/land_mine_behaviour.h"
#include "turn/switches/simple_switch_behaviour.h"

namespace Solve {
namespace {

using namespace Drov;
using Engine::Json;

// The entries have no names, so their order is their meaning: three flags, then what the kind
// adds. A stunned blob at counter 2 gives [false, true, false, 2].
Json HiddenStateOf(const EnemyBehaviour& enemy) {
  Json::Array state = {enemy.HasShield(), enemy.IsStunned(), enemy.IsInvulnerable()};
  if (const auto* blob = dynamic_cast<const ImmortalBlobEnemyBehaviour*>(&enemy)) {
    state.emplace_back(blob->TurnCounter());
  } else if (const auto* bot = dynamic_cast<const SentryBotEnemyBehaviour*>(&enemy)) {
    state.insert(state.end(), {bot->IsAwake(), bot->WillAwake()});
  } else if (const auto* boss = dynamic_cast<const BossBehaviour*>(&enemy)) {
    state.insert(state.end(), {static_cast<int>(boss->CurrentPhase()), boss->CurrentCycle()});
  }
  return state;
}

}  // namespace

Json HiddenState() {
  Json state;
  // Without a map controller the grid is not asked at all, and none of the four arrays is set.
  if (!MapController::Instance()) return state;
  Json::Array enemies;
  for (const ObjectRecord& record : Grid().GetEnemies()) {
    if (const auto* enemy = ComponentOf<EnemyBehaviour>(*record)) {
      enemies.push_back(HiddenStateOf(*enemy));
    }
  }
  Json::Array switches;
  for (const ObjectRecord& record : Grid().getSwitches()) {
    if (const auto* lever = ComponentOf<SimpleSwitchBehaviour>(*record)) {
      switches.emplace_back(lever->ActivatedCount());
    }
  }
  Json::Array mines;
  for (const auto& mine : Grid().LandMines()) {
    if (mine) mines.push_back(Json::Array{mine->CurrentTurn(), mine->WillActivate()});
  }
  Json::Array checkpoints;
  for (const CheckpointElement* checkpoint : Engine::World::FindAll<CheckpointElement>()) {
    const SharedCheckpoint& record = checkpoint->CurrentCheckpoint();
    // A checkpoint without a record is written just like one whose state is None.
    checkpoints.push_back(
        Json::Array{checkpoint->CurrentPosition().x, checkpoint->CurrentPosition().y,
                    static_cast<int>(record ? record->State : CheckpointState::None)});
  }
  state["enemies"] = enemies;
  state["checkpoints"] = checkpoints;
  state["switches"] = switches;
  state["mines"] = mines;
  return state;
}

void ForgetTheDead(Json& state) {
  Json::Array* enemies = state["enemies"].AsArray();
  if (!enemies) return;
  for (Json& enemy : *enemies) {
    // The entry shrinks but keeps its place, so the number and order of enemies still count. The
    // list under "hidden" is not touched.
    if (enemy["active"] == Json(false)) enemy = Json::Members{{"kind", enemy["kind"]}};
  }
}

}  // namespace Solve
