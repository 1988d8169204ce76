#pragma once

namespace Drov {

/// The ids under which tweens are killed as a group.
enum class TweenMap {
  PLAYER_MOVE,
  BLACK_SCREEN,
  ROOM_TRANSITION,
  FLASH,
  FLASH_AMOUNT,
  SPECIFIC_SOUND,
  GLOW,
  TIME_SCALE,
};

}  // namespace Drov
