// What the level controller writes into the saved game, and takes from it.

#include "core/save/game_save.h"
#include "core/save/save_load_manager.h"
#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "map/level/map_controller.h"
#include "map/minimap/minimap_manager.h"
#include "map/missions/missions_manager.h"
#include "presentation/hud/hud_controller.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"
#include "turn/skills/skills_manager.h"

namespace Drov::inline Map {

// Fills the current game in memory and writes nothing to storage. The position is the last
// checkpoint's and not the hero's, so loading goes back to the checkpoint.
void MapController::UpdateSaveGame() {
  GameSave& save = GameSave::CurrentGame();
  save.Map = currentMap_;
  GameSave::CurrentLevelData& level = save.LevelData;
  level.XPos = lastCheckpoint_->XPos;
  level.YPos = lastCheckpoint_->YPos;
  level.Room = currentRoom_;
  // Without a minimap the level record keeps the minimap state it had.
  if (minimapManager_) level.Minimap = minimapManager_->SaveElementsState();
  level.LastCheckpoint = lastCheckpoint_;
  level.HasKey = Grid().HasKey();
  level.HasSword = Grid().HasSword();
}

void MapController::RestoreFromCheckpoint() {
  if (!HasCheckpoint()) Grid().Rooms().clear();
  doorsOpen_.clear();

  const GameSave& save = GameSave::CurrentGame();
  // After a restart from the beginning the stored cell is not applied.
  if (!GameGlobalVariables::restarted && Hero()) {
    Hero()->Reposition({save.LevelData.XPos, save.LevelData.YPos});
  }
  if (const MissionStats* stats = save.GetMission(currentMap_)) {
    MissionsManager::Instance().Update(*stats);
  }
}

void MapController::ElementPicked(int /*value*/) {
  // Comes before the load, since its callback collects the grid's elements.
  Grid().SaveCurrentRoom();
  SaveLoadManager::Instance()->Load(AfterLoadOnElementPick);
  OnZeveziChange();
}

/// `save` is the stored game, whose level record is that of the last checkpoint.
void MapController::AfterLoadOnElementPick(GameSave save) {
  // Carries elements and stats over into the stored game instead of saving the current one. What
  // was picked up lasts, while the level record still points to the last checkpoint.
  InteractionsManager::UpdatePersistentMissionStats();
  GameSave& game = GameSave::CurrentGame();
  save.Elements = game.Elements = Grid().GetSerializableElements();
  save.MapStats = game.MapStats;
  save.MissionStats = game.MissionStats;
  SaveLoadManager::Instance()->Save(save);
}

void MapController::LoadSkills(const GameSave& save) {
  PlayerController& hero = *Hero();
  // Goes back to the bare hero first, so that a repeated call leaves no aura on for a skill the
  // save lacks.
  hero.SetSwordAura(false);
  hero.SetReturnDamageAura(false);
  hero.InitShield();

  // On the world map and in shrines the skills are still added, but as not usable.
  const bool usable = !OnWorldMap() && !currentMapIsShrine_;
  for (const int skill : save.Skills) {
    SkillsManager::Instance()->AddPlayerSkill(static_cast<SkillMap>(skill), usable);
  }
  Hud().SetupSkills();
}

}  // namespace Drov::inline Map
