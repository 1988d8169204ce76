#pragma once

namespace Drov::inline Enemy {

enum class AttackType {
  /// The hero's punch at those beside, and the global stun.
  OMNI,
  /// The sword, during a slide.
  SLASH,
  /// Mines, turrets, shurikens and returned damage.
  OTHER,
};

}  // namespace Drov::inline Enemy
