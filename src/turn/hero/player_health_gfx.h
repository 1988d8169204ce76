#pragma once

#include "core/pools/pool_map.h"
#include "engine/scene/component.h"

namespace Drov::inline Player {

/// Makes the hearts that a hit costs burst on the HUD.
class PlayerHealthGFX : public Engine::Component {
 public:
  /// `health` is what the hero had before the hit.
  void SpawnDamageHeartsGFX(int health, int damage) const;

 private:
  static void Burst(PoolMap effect, int slot);
};

}  // namespace Drov::inline Player
