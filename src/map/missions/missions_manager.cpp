/*
 * Keeps the counters of the current run and a copy for the checkpoint, and decides which missions
 * they meet. Stats records carry the counters in and out through Update and GetStats, while
 * totals, limits and activated missions stay with the instance. FinishMissions needs those level
 * values filled in first, because it compares the counters with them.
 */
#include "map/missions/missions_manager.h"

#include "core/save/game_save.h"
#include "core/scenes/shortcuts.h"
#include "map/level/map_controller.h"
#include "turn/grid/interactions_manager.h"

namespace Drov {

// Built on first use and kept to the end of the program. Reset assigns over it, so references to
// it stay valid.
MissionsManager& MissionsManager::Instance() {
  static MissionsManager run;
  return run;
}

MissionsManager& MissionsManager::CheckpointInstance() {
  static MissionsManager atCheckpoint;
  return atCheckpoint;
}

void MissionsManager::Update(const MissionStats& stats) {
  Completed = stats.completed;
  completedMissions = Missions{stats.completedMissions};
  Moved = stats.movesUsed;
  EnemyKilled = stats.enemiesKilled;
  PlayerDead = stats.playerDead;
  PlayerDamaged = stats.playerDamaged;
  Time = stats.currentTime;
}

MissionStats MissionsManager::GetStats(std::string map) const {
  // The values go into the record by position, so their order must follow that of MissionStats.
  return {std::move(map), ToBits(completedMissions),
          Moved,          EnemyKilled,
          PlayerDead,     PlayerDamaged,
          Completed,      Time};
}

bool MissionsManager::IsSet(Missions flag, bool completed) const {
  return Contains(completed ? completedMissions : activatedMissions, flag);
}

void MissionsManager::Set(Missions flag, bool completed) {
  Missions& flags = completed ? completedMissions : activatedMissions;
  flags = flags | flag;
  if (completed) Grid().ItemManager().AddElement({Level().CurrentMap(), ToBits(flag), 1});
}

void MissionsManager::Unset(Missions flag, bool completed) {
  Missions& flags = completed ? completedMissions : activatedMissions;
  flags = Without(flags, flag);
}

Missions MissionsManager::FinishMissions(const std::string& map) {
  // With a limit of 10, the tenth move still meets `MOVES`, while the time has to stay below its
  // limit.
  const std::pair<Missions, bool> results[] = {
      {Missions::ALL_ELEMENTS, GameSave::CurrentGame().GetElementCount(map) == TotalElements},
      {Missions::KILL_ALL, EnemyKilled == TotalEnemies},
      {Missions::MOVES, Moved <= MaxMoves},
      {Missions::NO_KILL, EnemyKilled == 0},
      {Missions::NO_DAMAGE, !PlayerDamaged},
      {Missions::DONT_DIE, !PlayerDead},
      {Missions::MAX_TIME, Time < MaxTime},
      {Missions::COMPLETED, Completed},
  };
  for (const auto& [mission, met] : results) {
    // Flags are only added here, so a mission completed earlier stays completed when this run
    // misses it.
    if (met && IsSet(mission, false)) Set(mission, true);
  }
  return completedMissions;
}

bool MissionsManager::IsUnachievable(Missions mission) const {
  switch (mission) {
    case Missions::MAX_TIME:
      return Time > MaxTime;
    case Missions::MOVES:
      return Moved > MaxMoves;
    case Missions::NO_DAMAGE:
      return PlayerDamaged;
    case Missions::DONT_DIE:
      return PlayerDead;
    default:
      return false;
  }
}

}  // namespace Drov
