/*
 * Sets a level's counters and flags in one step and counts its achievements from the flag bits.
 */
#include "core/save/records/mission_stats.h"

#include <bit>
#include <cstdint>

namespace Drov::inline SaveLoad {

MissionStats::MissionStats(std::string map, int missions, int moves, int kills, bool dead,
                           bool damaged, bool finished, float time)
    : missionMap(std::move(map)) {
  Update(missions, moves, kills, dead, damaged, finished, time);
}

void MissionStats::Update(int missions, int moves, int kills, bool dead, bool damaged,
                          bool finished, float time) {
  completedMissions = missions;
  movesUsed = moves;
  enemiesKilled = kills;
  playerDead = dead;
  playerDamaged = damaged;
  completed = finished;
  currentTime = time;
}

int MissionStats::MissionsCompleted() const {
  // `std::popcount` takes unsigned types only. The cast keeps the low eight bits, so flags 1 and 4
  // together (5) give 2, while a flag of 256 would not count.
  return std::popcount(static_cast<std::uint8_t>(completedMissions));
}

}  // namespace Drov::inline SaveLoad
