#pragma once

#include <optional>
#include <string>

namespace Drov::inline Utils {

/// What the scenes hand to one another during one run. None of it is stored on the device.
struct GameGlobalVariables {
  static void Reset();

  /// The cell of the door by which the hero last left a room.
  static inline int lastRow = 0;
  static inline int lastCol = 0;

  /// The maximum in force: 1 while the hero of a level has no sword.
  static inline int maxHealth = 5;
  static inline int defaultMaxHealth = 5;
  /// Seconds that the next attacking enemy waits; each attacker adds its own share for a while.
  static inline float attackDelay = 0;

  static inline bool isPaused = false;
  static inline std::optional<std::string> lastMap;
  static inline bool returnToMap = false;
  static inline bool restoreCheckpoint = false;
  /// The level being loaded had been completed before.
  static inline bool mapCompleted = false;
  static inline bool restarted = false;

  /// Offsets and row step of the sorting orders.
  static inline int yMap = 0;
  static inline int xMap = 0;
  static inline int layerRange = -1000;

  static inline bool isSoundMute = false;
  static inline float previousSFXVolume = 0;
  static inline float previousMusicVolume = 0;

  static inline bool playingIntroAnim = false;
  static inline bool playingShrineAnim = false;
  static inline bool onVictory = false;
  /// A scene or a map is loading; play time does not count.
  static inline bool loading = false;
};

}  // namespace Drov::inline Utils
