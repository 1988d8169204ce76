// The end of a level or a shrine.

#include "core/save/game_save.h"
#include "core/save/save_load_manager.h"
#include "core/scenes/level_manager.h"
#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "map/level/map_controller.h"
#include "map/level/map_properties.h"
#include "presentation/screens/director/director.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"
#include "turn/skills/skills_manager.h"
#include "turn/triggers/interaction_trigger_manager.h"

namespace Drov::inline Map {
namespace {

void RecordVictory() {
  LevelHolder().LevelFinish = true;
  if (Hero()) Hero()->StopAnimation(AnimatorMap::Bool::VICTORY);
  InteractionsManager::SaveMissionFinal();
}

}  // namespace

void InteractionsManager::TriggerStageClearAnim() {
  stageClearTrigger_ ? stageClearTrigger_->DoAction() : StageClear();
}

void InteractionsManager::FinishWithDelay(float delayTime) {
  Invoke([this] { TriggerStageClearAnim(); }, delayTime);
}

void InteractionsManager::StageClear() {
  GameGlobalVariables::onVictory = true;
  Level().CurrentMapIsShrine() ? ShowShrineClear() : ShowStageClear();
}

void InteractionsManager::ShowStageClear() {
  if (LevelHolder().LevelFinish) return;
  FinishStage();
  Director::ShowOverlay(DirectorMap::VICTORY, ScreenParms{{"showStars", true}});

  // Map 0 is a prologue, which leads straight into the first level.
  if (AsNumber(Level().CurrentMap()) == 0) {
    Level().LoadMap("001", 0);
    Level().LoadMap(false);
  }
}

void InteractionsManager::FinishStage() {
  RecordVictory();
  GameSave::CurrentGame().Elements = GetSerializableElements();
  Level().OnZeveziChange();
  SaveLoadManager::Instance()->NewLevelData();
}

void InteractionsManager::ShowShrineClear() {
  if (LevelHolder().LevelFinish) return;
  RecordVictory();
  Director::ShowOverlay(DirectorMap::VICTORY_SHRINE, ScreenParms{{"showStars", false}});

  // The saved skills stay, and those earned in here follow them. A seal may have taken the
  // saved ones away for this visit, but no skill once earned is ever lost.
  GameSave& game = GameSave::CurrentGame();
  for (const int skill : SkillsManager::Instance()->GetSkills()) game.Skills.AddUnique(skill);
  SaveLoadManager::Instance()->Save(game);
  OnFinishShrine.Raise(Level().CurrentMap());
}

}  // namespace Drov::inline Map
