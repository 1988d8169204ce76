/*
 * Splits a cross attack into a check, which remembers who will be hit, and a later strike, which
 * schedules the damage. The checks must therefore run before the matching resolve calls. Enemies
 * are remembered as a list and the hero as a flag, and the delays come from FourWayAttackUtils.
 */
#include "turn/cross/four_way_attacker.h"

#include "core/scenes/shortcuts.h"
#include "enemies/common/enemy_behaviour.h"
#include "map/camera/letterbox_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov {

void FourWayAttacker::Describe(Engine::Fields<FourWayAttacker>& fields) {
  fields.Add("damage", &FourWayAttacker::damage_);
}

void FourWayAttacker::CheckDamageToEnemiesInsideBounds(const ObstacleBounds& bounds,
                                                       FourWayAttackUtils::Directions directions) {
  const auto inside =
      FourWayAttackUtils::EnemiesInsideBounds(CurrentPosition(), bounds, directions);
  // Replaces the previous targets. Storing handles lets the strike skip an enemy that is destroyed
  // in between.
  enemiesToDamage_.assign(inside.begin(), inside.end());
}

void FourWayAttacker::ResolveDamageToEnemies(int damageValue, float timeBetweenGFXWaves) {
  // The list is kept after the strike, until the next check replaces it.
  for (EnemyBehaviour* enemy : enemiesToDamage_) {
    if (!enemy) continue;
    FourWayAttackUtils::SendDamage(CurrentPosition(), enemy, damageValue, timeBetweenGFXWaves);
  }
}

// Only ever sets the flag, so a later check that misses the hero does not cancel an earlier hit.
void FourWayAttacker::CheckDamageToPlayer(const ObstacleBounds& bounds,
                                          FourWayAttackUtils::Directions directions) {
  if (FourWayAttackUtils::CheckDamageToEntityInsideBounds(CurrentPosition(), Hero()->NextPosition(),
                                                          bounds, directions)) {
    willHitPlayer_ = true;
    LetterboxManager::Instance()->ShowLetterbox();
  }
}

void FourWayAttacker::ResolveDamageToPlayer(int damageValue, float timeBetweenGFXWaves) {
  // Reads and clears the flag at once, so a check leads to at most one strike.
  if (!std::exchange(willHitPlayer_, false)) return;
  const float waitTime = FourWayAttackUtils::TravelTime(CurrentPosition(), Hero()->NextPosition(),
                                                        timeBetweenGFXWaves);
  Engine::Scheduler::Run(this, WaitAndDamagePlayer(waitTime, damageValue));
}

Engine::Routine FourWayAttacker::WaitAndDamagePlayer(float waitTime, int damage) {
  if (waitTime > 0) co_await Engine::Seconds(waitTime);
  // Position is not tested again: moving away during the wait does not avoid the hit.
  Hero()->TakeDamage(damage, false, nullptr);
}

}  // namespace Drov
