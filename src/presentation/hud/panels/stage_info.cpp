/*
 * Collects a level's texts, missions and saved results, and writes them into labels and slots.
 * `SetupMissions` gathers the data and `ChangeValues` displays it, remembering the missions and
 * the label of the move counter. `ShowProgress` then works from what was remembered, so it needs
 * an earlier `ChangeValues` to have missions to report.
 */
#include "presentation/hud/panels/stage_info.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/save/game_save.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/shortcuts.h"
#include "engine/ui/graphics/text.h"
#include "map/level/map_controller.h"
#include "map/missions/mission_text_update.h"
#include "map/missions/missions_manager.h"
#include "map/missions/missions_menu.h"
#include "presentation/text/localization_json_parser.h"

namespace Drov::inline HUD {

void LevelElementBonus::Describe(Engine::Fields<LevelElementBonus>& fields) {
  fields.Add("Level", &LevelElementBonus::Level).Add("BonusCount", &LevelElementBonus::BonusCount);
}

void StageInfo::Describe(Engine::Fields<StageInfo>& fields) {
  fields.Add("stageNameText", &StageInfo::stageNameText_)
      .Add("stageDescriptionText", &StageInfo::stageDescriptionText_)
      .Add("missionsTexts", &StageInfo::missionsTexts_)
      .Add("missionsSubTexts", &StageInfo::missionsSubTexts_)
      .Add("mainElementSlots", &StageInfo::mainElementSlots_)
      .Add("bonusElementSlots", &StageInfo::bonusElementSlots_)
      .Add("LevelElementBonusCount", &StageInfo::levelElementBonusCount_)
      .Add("missionsProgress", &StageInfo::missionsProgress_);
}

HUDStageInfoData StageInfo::SetupMissions(const std::string& levelCode) {
  // Written before the menu is loaded, so the row is there even for a level without missions.
  WriteRow(0, MissionInfo::GetMissionInfo(Missions::COMPLETED, nullptr));
  missions_.clear();
  const auto menu = MissionsMenu::Load(levelCode);
  // The default data has `Valid` false, which callers test before they use the rest.
  if (!menu) return {};

  const GameSave& save = GameSave::CurrentGame();
  const MissionStats* stats = save.GetMission(levelCode);
  HUDStageInfoData data;
  data.Valid = true;
  data.Name = LocalizationJsonParser::RetrieveLocalizedMapText(levelCode);
  data.Description = LocalizationJsonParser::RetrieveLocalizedMapText(levelCode + "description");
  data.BonusElementCount = save.GetElementCount(levelCode);
  // Puts the completion at index 0, which leaves `MissionCompleted` one longer than `Missions`:
  // mission i has its result at i + 1.
  data.MissionCompleted.push_back(MissionInfo::IsComplete(Missions::COMPLETED, stats));
  for (const Missions mission : menu->MissionMenu()) {
    data.Missions.push_back(MissionInfo::GetMissionInfo(mission, menu.get()));
    data.MissionCompleted.push_back(MissionInfo::IsComplete(mission, stats));
  }
  return data;
}

// `at` throws when a level has more missions than the panel has rows. The index below needs no
// check of its own, as `at` has passed the same row.
void StageInfo::WriteRow(std::size_t row, const MissionData& mission) {
  missionsTexts_.at(row)->SetText(mission.MissionName);
  missionsSubTexts_.at(row)->SetText(mission.MissionDescription);
  if (mission.Mission == Missions::MOVES) moveCounterMissionText_ = missionsSubTexts_[row];
}

void StageInfo::ChangeValues(const std::string& levelMap, const HUDStageInfoData& stageInfoData) {
  ChangeMainElements(stageInfoData.MissionCompleted);
  ChangeBonusElements(levelMap, stageInfoData.BonusElementCount);
  stageNameText_->SetText(stageInfoData.Name);
  stageDescriptionText_->SetText(stageInfoData.Description);
  // `WriteRow` sets this only for a MOVES mission. Without the reset, a level that has none would
  // keep the former level's label, and the move count would overwrite another mission's text.
  moveCounterMissionText_ = nullptr;
  missions_ = stageInfoData.Missions;
  for (std::size_t i = 0; i < stageInfoData.Missions.size(); ++i) {
    // Row 0 belongs to the completion, so three missions fill rows 1 to 3.
    WriteRow(i + 1, stageInfoData.Missions[i]);
  }
}

// Needs a slot for every entry, in the same order as the rows; slots beyond the entries are not
// touched.
void StageInfo::ChangeMainElements(const std::vector<bool>& missionCompleted) {
  for (int i = 0; i < std::ssize(missionCompleted); ++i) {
    mainElementSlots_->Child(i)->Child(0)->SetActive(missionCompleted[i]);
  }
}

// With 5 slots, a level of 3 Zevezis and 2 picked up, slots 0 to 2 are shown and the marks of 0
// and 1 are filled.
void StageInfo::ChangeBonusElements(const std::string& levelMap, int bonusElementCount) {
  const int slots = BonusCount(levelMap);
  for (int i = 0; i < bonusElementSlots_->ChildCount(); ++i) {
    Engine::Object* slot = bonusElementSlots_->Child(i);
    slot->SetActive(i < slots);
    slot->Child(0)->SetActive(i < bonusElementCount);
  }
}

int StageInfo::BonusCount(const std::string& levelMap) const {
  const auto entry =
      std::ranges::find(levelElementBonusCount_, levelMap, &LevelElementBonus::Level);
  // A level that is not listed counts as having none, which hides all its bonus slots.
  return entry == levelElementBonusCount_.end() ? 0 : entry->BonusCount;
}

void StageInfo::ChangeMoveMissionValue() {
  if (!moveCounterMissionText_) return;
  const MissionsManager& run = MissionsManager::Instance();
  // Using up the moves is still within the limit: 10/10 keeps its colour and 11/10 changes it.
  if (run.Moved > run.MaxMoves) {
    moveCounterMissionText_->SetColor(GameManager::Instance()->DisabledMissionColor());
  }
  moveCounterMissionText_->SetText(fmt::format("{}/{}", run.Moved, run.MaxMoves));
}

void StageInfo::ShowProgress() {
  const std::string& map = Level().CurrentMap();
  ChangeBonusElements(map, GameSave::CurrentGame().GetElementCount(map));
  // Stops at the shorter list, so a panel without progress entries, or one with no missions yet,
  // is passed over.
  for (std::size_t i = 0; i < std::min(missions_.size(), missionsProgress_.size()); ++i) {
    missionsProgress_[i]->UpdateMissionInfo(map, missions_[i]);
    missionsProgress_[i]->UpdateDescription();
  }
  ChangeMoveMissionValue();
}

}  // namespace Drov::inline HUD
