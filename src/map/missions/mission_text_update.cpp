/*
 * Writes a mission's name and description into two child texts, replaces the description with live
 * counters, and greys both when the run has failed the mission. The counters come from the shared
 * run in MissionsManager, the earlier result from the save. The overload that takes a level name
 * must run before UpdateDescription, which reports on the mission stored there.
 */
#include "map/missions/mission_text_update.h"

#include <fmt/format.h>

#include "core/save/game_save.h"
#include "core/scenes/game_manager.h"
#include "core/utils/utils_functions.h"
#include "engine/ui/graphics/text.h"
#include "map/missions/missions_manager.h"

namespace Drov {
namespace {

Engine::Text* FindText(Engine::Object& parent, std::string_view name) {
  const Engine::Object* child = parent.Find(name);
  return child ? child->Get<Engine::Text>() : nullptr;
}

std::string DescribeProgress(const MissionData& mission) {
  const MissionsManager& run = MissionsManager::Instance();
  switch (mission.Mission) {
    case Missions::KILL_ALL:
      // With 3 of 5 enemies killed this gives "3/5".
      return fmt::format("{}/{}", run.EnemyKilled, run.TotalEnemies);
    case Missions::MOVES:
      return fmt::format("{}/{}", run.Moved, run.MaxMoves);
    case Missions::MAX_TIME:
      return UtilsFunctions::FormatTime(run.Time) + "/" + UtilsFunctions::FormatTime(run.MaxTime);
    default:
      return mission.MissionDescription;
  }
}

}  // namespace

void MissionTextUpdate::FindTexts() {
  textName_ = FindText(*Self(), "MissionName");
  textDescription_ = FindText(*Self(), "MissionDescription");
}

void MissionTextUpdate::Show(const MissionData& mission) {
  FindTexts();
  if (textName_) textName_->SetText(mission.MissionName);
  if (textDescription_) textDescription_->SetText(mission.MissionDescription);
}

void MissionTextUpdate::UpdateMissionInfo(std::string_view levelName, const MissionData& mission) {
  Show(mission);
  currentMission_ = mission;
  // Must be set before UpdateUnachievable, which leaves a mission alone once the save has it as
  // completed.
  complete_ =
      MissionInfo::IsComplete(mission.Mission, GameSave::CurrentGame().GetMission(levelName));
  UpdateUnachievable();
}

void MissionTextUpdate::UpdateMissionInfo(const MissionsMenu* menu, Missions mission) {
  const MissionData texts = MissionInfo::GetMissionInfo(mission, menu);
  // Stores neither the mission nor `complete_`, so a later UpdateDescription still reports on the
  // one stored by the other overload.
  if (texts.Mission != Missions::NONE) Show(texts);
}

void MissionTextUpdate::UpdateDescription() {
  if (textDescription_) textDescription_->SetText(DescribeProgress(currentMission_));
  UpdateUnachievable();
}

void MissionTextUpdate::UpdateUnachievable() {
  if (complete_ || !MissionsManager::Instance().IsUnachievable(currentMission_.Mission)) return;
  // Either child may be absent, and the other is still coloured.
  for (Engine::Text* text : {textName_, textDescription_}) {
    if (text) text->SetColor(GameManager::Instance()->DisabledMissionColor());
  }
}

}  // namespace Drov
