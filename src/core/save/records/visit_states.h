#pragma once

#include <string>
#include <vector>

/// Records that outlive a room but not the visit to its level: they are never saved.
namespace Drov::inline Utils {

struct TriggerState {
  /// Compares the place alone.
  bool operator==(const TriggerState& other) const {
    return RoomNumber == other.RoomNumber && XPos == other.XPos && YPos == other.YPos;
  }

  bool IsActive = false;
  int RoomNumber = 0;
  int XPos = 0;
  int YPos = 0;
  bool ResetOnRestart = false;
};

struct SecretAreaState {
  /// Compares the place alone.
  bool operator==(const SecretAreaState& other) const {
    return RoomNumber == other.RoomNumber && XPos == other.XPos && YPos == other.YPos;
  }

  bool IsActive = false;
  int RoomNumber = 0;
  int XPos = 0;
  int YPos = 0;
};

struct SerializableSkill {
  int Skill = 0;
  std::string MapPicked;
};

struct VisitedRooms {
  bool operator==(const VisitedRooms&) const = default;

  int roomNumber = 0;
  std::string mapName;
};

struct SerializableVisitedRooms {
  std::vector<Utils::VisitedRooms> VisitedRooms;
};

}  // namespace Drov::inline Utils
