#pragma once

#include "turn/cross/four_way_attacker.h"

namespace Drov::inline Element {

/// What mines and turrets share: a cross that hurts the hero in full, and enemies less.
class Hazard : public FourWayAttacker {
 public:
  static void Describe(Engine::Fields<Hazard>& fields) {
    fields.Inherit<FourWayAttacker>()
        .Add("enemyDamageMultiplier", &Hazard::enemyDamageMultiplier_)
        .Add("explosionGFX", &Hazard::explosionGFX_);
  }

 protected:
  /// Marks whoever ends this turn on those arms, up to the next obstacles, low walls included.
  ObstacleBounds MarkTargets(FourWayAttackUtils::Directions directions) {
    const ObstacleBounds bounds = ObstacleBounds::Around(CurrentPosition(), true);
    willHitPlayer_ = false;
    CheckDamageToEnemiesInsideBounds(bounds, directions);
    CheckDamageToPlayer(bounds, directions);
    return bounds;
  }
  void HitTargets(float secondsPerCell) {
    ResolveDamageToPlayer(damage_, secondsPerCell);
    ResolveDamageToEnemies(static_cast<int>(enemyDamageMultiplier_ * static_cast<float>(damage_)),
                           secondsPerCell);
  }

  Engine::Handle<Engine::Object> explosionGFX_;

 private:
  float enemyDamageMultiplier_ = 0.5f;
};

}  // namespace Drov::inline Element
