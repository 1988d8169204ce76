#pragma once

#include <vector>

#include "core/entities/transform_entity.h"
#include "turn/cross/four_way_attack_utils.h"

namespace Drov {

/// Attacks along a cross from its own cell: it first checks who stands inside, and strikes later.
class FourWayAttacker : public TransformEntity {
 public:
  static void Describe(Engine::Fields<FourWayAttacker>& fields);

  void CheckDamageToEnemiesInsideBounds(const ObstacleBounds& bounds,
                                        FourWayAttackUtils::Directions directions);
  void ResolveDamageToEnemies(int damageValue, float timeBetweenGFXWaves);
  /// Zooms in when the hero is inside.
  void CheckDamageToPlayer(const ObstacleBounds& bounds, FourWayAttackUtils::Directions directions);
  void ResolveDamageToPlayer(int damageValue, float timeBetweenGFXWaves);

 protected:
  int damage_ = 1;
  std::vector<Engine::Handle<EnemyBehaviour>> enemiesToDamage_;
  bool willHitPlayer_ = false;

 private:
  static Engine::Routine WaitAndDamagePlayer(float waitTime, int damage);
};

}  // namespace Drov
