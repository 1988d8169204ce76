#pragma once

namespace Drov::inline Element {

/// The names of the objects below a door's icon. Pieces of the art are looked up by their types.
struct ElementMap {
  static constexpr char DOOR_INDICATOR[] = "door_indicator";
  static constexpr char NORMAL_DOOR_ICONS[] = "normalDoorIcons";
  static constexpr char KEY_DOOR_ICONS[] = "keyDoorIcons";
  static constexpr char OPEN_DOOR_ICONS[] = "openDoorIcons";
};

}  // namespace Drov::inline Element
