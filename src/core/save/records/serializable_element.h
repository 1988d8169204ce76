#pragma once

#include <cstddef>
#include <string>

#include "core/grid/grid_position.h"
#include "core/save/records/saved_list.h"

namespace Drov::inline Utils {

/// One Zevezi: picked up in a map, or the reward of a mission.
struct ElementSerial {
  ElementSerial() = default;
  ElementSerial(GridPosition cell, std::string map, int room, int missionType, int value)
      : Map(std::move(map)),
        Room(room),
        XPos(cell.x),
        YPos(cell.y),
        MissionType(missionType),
        Value(value) {}
  ElementSerial(std::string map, int missionType, int value)
      : ElementSerial(GridPosition::zero, std::move(map), 0, missionType, value) {}

  bool operator==(const ElementSerial&) const = default;

  std::string Map;
  int Room = 0;
  int XPos = 0;
  int YPos = 0;
  /// The rewarded mission's flag; 0 for a pick-up.
  int MissionType = 0;
  int Value = 0;
};

struct SerializableElement {
  SerializableElement() = default;
  explicit SerializableElement(std::size_t count) : Elements(count) {}

  SavedArray<ElementSerial> Elements;
};

}  // namespace Drov::inline Utils
