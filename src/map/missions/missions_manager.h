#pragma once

#include <string>

#include "core/save/records/mission_stats.h"
#include "map/missions/missions.h"

namespace Drov {

/// The counters of the run through a level.
struct MissionsManager {
  static MissionsManager& Instance();
  /// The counters as they stood at the last checkpoint, or else when the level was loaded.
  static MissionsManager& CheckpointInstance();

  void Reset() { *this = {}; }
  /// Zeroes the run, keeping the level's totals, limits and goals.
  void Clear() { Update({}); }
  static void ResetCheckpoint() { CheckpointInstance().Reset(); }
  void Update(const MissionStats& stats);
  void UpdateCheckpoint() const { CheckpointInstance().Update(GetStats({})); }
  MissionStats GetStats(std::string map) const;
  static MissionStats GetCheckpointStats(std::string map) {
    return CheckpointInstance().GetStats(std::move(map));
  }

  /// `completed` chooses between the completed missions and the activated ones.
  bool IsSet(Missions flag, bool completed) const;
  /// Completing a mission earns its Zevezi.
  void Set(Missions flag, bool completed);
  void Unset(Missions flag, bool completed);
  /// Completes the missions that the run has met. The result includes those of earlier runs.
  Missions FinishMissions(const std::string& map);
  /// The run has broken the mission's limit or rule for good.
  bool IsUnachievable(Missions mission) const;

  // The level
  int TotalElements = 0;
  int TotalEnemies = 0;
  int MaxMoves = 0;
  float MaxTime = 0;
  Missions activatedMissions = Missions::NONE;

  // The run
  bool Completed = false;
  Missions completedMissions = Missions::NONE;
  int Moved = 0;
  int EnemyKilled = 0;
  bool PlayerDead = false;
  bool PlayerDamaged = false;
  /// Seconds of game time, pauses and loading aside.
  float Time = 0;
};

}  // namespace Drov
