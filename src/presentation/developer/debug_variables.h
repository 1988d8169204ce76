#pragma once

namespace Drov {

/// What the developer menu has switched; kept in memory only.
struct DebugVariables {
  /// The configured game speed.
  static inline float TIMESCALE = 1;
  /// Every scripted event may fire, again and again.
  static inline bool TRIGGERS_ACTIVE = false;
};

}  // namespace Drov
