// Copies the run's counters into the saved game's statistics.

#include "core/save/game_save.h"
#include "core/scenes/shortcuts.h"
#include "map/level/map_controller.h"
#include "map/missions/missions_manager.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline Map {

// Merges one run into the save. Completed missions are joined bit by bit, so saved 1 and run 4
// give 5, and a mission or map once completed stays so after a poorer run.
void InteractionsManager::UpdateMission(const MissionStats& run) {
  GameSave& game = GameSave::CurrentGame();
  const std::string& map = Level().CurrentMap();
  // A map that the save does not know is only added, and the call ends there. A shrine is not
  // added and goes on to the lookup below.
  if (!game.GetMap(map) && !Level().CurrentMapIsShrine()) return game.AddMap({map});

  if (MissionStats* saved = game.GetMission(map)) {
    saved->Update(saved->completedMissions | run.completedMissions, run.movesUsed,
                  run.enemiesKilled, run.playerDead, run.playerDamaged,
                  saved->completed || run.completed, run.currentTime);
  }
}

void InteractionsManager::UpdateMissionStats() {
  UpdateMission(MissionsManager::Instance().GetStats(Level().CurrentMap()));
}

void InteractionsManager::UpdatePersistentMissionStats() {
  const MissionsManager& atCheckpoint = MissionsManager::CheckpointInstance();
  // This is a copy, so the checkpoint's moves, kills and hits replace the run's figures for the
  // save only. The other figures stay those of the current run.
  MissionStats stats = MissionsManager::Instance().GetStats(Level().CurrentMap());
  stats.movesUsed = atCheckpoint.Moved;
  stats.enemiesKilled = atCheckpoint.EnemyKilled;
  stats.playerDamaged = atCheckpoint.PlayerDamaged;
  UpdateMission(stats);
}

void InteractionsManager::SaveMissionCheckpoint(bool updateCheckpoint) {
  // Without the update, the figures of the earlier checkpoint are written.
  if (updateCheckpoint) MissionsManager::Instance().UpdateCheckpoint();
  UpdateMission(MissionsManager::GetCheckpointStats(Level().CurrentMap()));
}

void InteractionsManager::SaveMissionFinal() {
  MissionsManager& run = MissionsManager::Instance();
  // Both steps come before the update, which reads its figures from this same manager.
  run.Completed = true;
  run.FinishMissions(Level().CurrentMap());
  UpdateMissionStats();
}

}  // namespace Drov::inline Map
