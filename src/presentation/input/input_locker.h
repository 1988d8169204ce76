#pragma once

#include <vector>

#include "core/framework/holders.h"

namespace Drov {

/// The game-wide input lock, which input handlers test before they act. It outlasts scene changes.
class InputLocker {
 public:
  InputLocker() = delete;

  static bool Locked() { return locked_; }
  static void SetLocked(bool locked) { locked_ = locked; }
  /// The instance ids of the holders, oldest first.
  static const std::vector<int>& LockEvents() { return lockEvents_.Identities(); }

  /// Locks with no holder: the next `UnlockInput` that leaves none unlocks, whoever calls it.
  static void LockInput() { locked_ = true; }
  /// Holds the lock, and hides the mobile buttons, until this caller unlocks. Holds do not nest.
  static void LockInputWithPriority(const Engine::Tracked* caller, bool hideHud);
  /// Gives up the caller's hold, and unlocks when no holder is left.
  static void UnlockInput(const Engine::Tracked* caller);
  /// Gives up the caller's hold without unlocking.
  static void RemoveEvent(const Engine::Tracked* caller);
  /// Forgets every holder and unlocks.
  static void Clear();

 private:
  static inline bool locked_ = false;
  static inline Holders lockEvents_;
};

}  // namespace Drov
