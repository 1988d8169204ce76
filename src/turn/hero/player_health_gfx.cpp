/*
 * Works out which HUD hearts a hit empties, wholly or by half, and plays a particle effect on
 * each.
 */
#include "turn/hero/player_health_gfx.h"

#include "core/scenes/shortcuts.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/hud/hud_health.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline Player {

void PlayerHealthGFX::SpawnDamageHeartsGFX(int health, int damage) const {
  // Damage beyond the health left counts down to 0 only. Health 5 and damage 4 leave 1: slot 0
  // loses its right half, slot 2 its left half, and slot 1 bursts whole.
  const int left = std::clamp(health - damage, 0, std::max(health, 0));
  if (left % 2 == 1) Burst(PoolMap::DAMAGE_HEART_HALF_RIGHT, left / 2);
  if (health % 2 == 1) Burst(PoolMap::DAMAGE_HEART_HALF_LEFT, health / 2);
  for (int slot = health / 2 - 1; slot >= (left + 1) / 2; --slot) {
    Burst(PoolMap::DAMAGE_HEART_FULL, slot);
  }
}

void PlayerHealthGFX::Burst(PoolMap effect, int slot) {
  const Engine::Object* heart = Hud().HealthController()->Self()->Child(slot);
  if (heart) Grid().PlayParticleGFX(heart->Position(), effect, true);
}

}  // namespace Drov::inline Player
