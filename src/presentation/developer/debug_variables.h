#pragma once

#include <map>

#include "engine/base/named_enum.h"

namespace Drov {

/// What the developer menu has switched; kept in memory only.
struct DebugVariables {
  ENGINE_MEMBER_ENUM(Flags, BOSS_CAP_HEALTH = 100, LEVEL_BLOCKERS = 700, TIMESCALE = 750,
                     POWERS = 800, TRIGGERS_ACTIVE = 900);

  static inline std::map<Flags, bool> DebugFlags = {
      {Flags::BOSS_CAP_HEALTH, false},  // Boss fights are short.
      {Flags::LEVEL_BLOCKERS, true},    // The world map bars the way to later levels.
      {Flags::POWERS, false},           // The hero has six skills, and no cooldowns.
      {Flags::TRIGGERS_ACTIVE, false},  // Every scripted event may fire, again and again.
  };
  static inline std::map<Flags, float> DebugFloats = {{Flags::TIMESCALE, 1.0f}};

  /// The normal speed of the game.
  static float GameSpeed() { return DebugFloats[Flags::TIMESCALE]; }
};

}  // namespace Drov
