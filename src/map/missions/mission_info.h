#pragma once

#include <string>
#include <string_view>

#include "core/save/records/mission_stats.h"
#include "map/missions/missions.h"

namespace Drov {

class MissionsMenu;

struct MissionData {
  std::string MissionName;
  std::string MissionDescription;
  Missions Mission = Missions::NONE;
};

/// What the interface says about missions.
struct MissionInfo {
  struct MapObjectsInfo {
    int ElementCount = 0;
    int EnemyCount = 0;
  };

  /// In the current language. Only `MOVES` and `MAX_TIME` read `menu`, for their limits.
  static MissionData GetMissionInfo(Missions mission, const MissionsMenu* menu);
  /// `stats` may be null.
  static bool IsComplete(Missions mission, const MissionStats* stats);
  /// Reads the level's map. One that cannot be read is logged, and counts as empty.
  static MapObjectsInfo GetMapObjectsInfo(std::string_view levelMap);
};

}  // namespace Drov
