// Which of the room's enemies count, and what happens when the last of them dies.

#include "core/scenes/shortcuts.h"
#include "core/tiled/element_codes.h"
#include "enemies/common/enemy_behaviour.h"
#include "enemies/sentry/sentry_bot_enemy_behaviour.h"
#include "map/level/map_properties.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Map {
namespace {

// Dormant bots, crystals and invulnerable enemies may stay in the room without holding the doors.
// An enemy that is about to die no longer counts either, so the answer can change before its death
// is over.
bool KeepsDoorsShut(const EnemyBehaviour& enemy) {
  const auto* bot = dynamic_cast<const SentryBotEnemyBehaviour*>(&enemy);
  if (bot && bot->IsDormant()) return false;
  const bool crystal = PropertiesOf(*enemy.ObjectData()).type == EnemiesConstants::CRYSTAL;
  return !crystal && !enemy.IsInvulnerable() && enemy.IsActive() && !enemy.WillDie();
}

}  // namespace

std::vector<EnemyBehaviour*> InteractionsManager::AllEnemies() const {
  std::vector<EnemyBehaviour*> enemies;
  for (const ObjectRecord& record : enemiesProperties_) {
    // Records without an `EnemyBehaviour` are skipped, so the result may be shorter than the list.
    if (auto* enemy = ComponentOf<EnemyBehaviour>(*record)) enemies.push_back(enemy);
  }
  return enemies;
}

std::vector<EnemyBehaviour*> InteractionsManager::ActiveEnemies() const {
  std::vector<EnemyBehaviour*> enemies = AllEnemies();
  std::erase_if(enemies, [](const EnemyBehaviour* enemy) { return !KeepsDoorsShut(*enemy); });
  return enemies;
}

void InteractionsManager::DestroyEnemy(const Engine::Object* enemy) {
  for (EnemyBehaviour* listed : AllEnemies()) {
    // Must come before the count, or the dead enemy would still hold the doors shut.
    if (listed->Self() == enemy) listed->SetIsActive(false);
  }
  if (ActiveEnemiesCount() > 0) return;

  // A boss fight keeps the doors as they are, but the event is still raised. The doors come first,
  // so that listeners and the hero find them open.
  if (!onBossFight_) OpenDoorsAfterCombat();
  OnEnemiesKilled.Raise();
  UpdateInteractionTriggers();
  if (Hero()) Hero()->VerifyInteractions();
}

}  // namespace Drov::inline Map
