#pragma once

#include <string>

namespace Drov::inline SaveLoad {

/// A level's achievements, and the counters of its recorded run.
struct MissionStats {
  MissionStats() = default;
  explicit MissionStats(std::string map) : missionMap(std::move(map)) {}
  MissionStats(std::string map, int missions, int moves, int kills, bool dead, bool damaged,
               bool finished, float time);

  void Update(int missions, int moves, int kills, bool dead, bool damaged, bool finished,
              float time);
  /// Zeroes everything but the map and `MapUnlocked`.
  void Clear() { Update(0, 0, 0, false, false, false, 0); }
  /// Finishing the level counts as one.
  int MissionsCompleted() const;
  bool operator==(const MissionStats& other) const { return missionMap == other.missionMap; }

  std::string missionMap;
  /// `Missions` flags.
  int completedMissions = 0;
  bool completed = false;
  int movesUsed = 0;
  int enemiesKilled = 0;
  bool playerDead = false;
  bool playerDamaged = false;
  /// Seconds.
  float currentTime = 0;
  bool MapUnlocked = false;
};

}  // namespace Drov::inline SaveLoad
