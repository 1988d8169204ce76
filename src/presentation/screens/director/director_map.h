/*
 * String constants for the names by which `Director` looks up overlays, and for the kinds of
 * flash. Its map is keyed by text and an unknown name shows nothing, so a value must match the
 * registered name exactly.
 */
#pragma once

namespace Drov::inline Screen {

/// The names of the overlays.
struct DirectorMap {
  static constexpr char BLACK_SCREEN[] = "BlackScreen";
  static constexpr char MINIMAP[] = "Minimap";
  static constexpr char VICTORY[] = "Victory";
  static constexpr char VICTORY_SHRINE[] = "VictoryShrine";
  static constexpr char GO[] = "Go";
  static constexpr char FLASH_SCREEN[] = "FlashScreen";
  static constexpr char DEFEAT[] = "Defeat";
  static constexpr char PAUSE[] = "Pause";
  static constexpr char INTERACTION_DIALOG[] = "InteractionDialog";
  // The value differs from the constant's name; lookups compare the value.
  static constexpr char POPUP[] = "TutorialPopup";

  /// The kinds of flash.
  struct Params {
    static constexpr char DAMAGE[] = "Damage";
    static constexpr char CHECKPOINT_ACTIVATE[] = "CheckpointActivate";
    static constexpr char CHECKPOINT_PASS[] = "CheckpointPass";
    static constexpr char BOSS_MONTY[] = "BossMonty";
    static constexpr char BOSS_CYBERLICH[] = "BossCyberlich";
  };
};

}  // namespace Drov::inline Screen
