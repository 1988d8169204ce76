#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "map/missions/mission_info.h"

namespace Engine {
class Text;
}

namespace Drov {
class MissionTextUpdate;
}

namespace Drov::inline HUD {

/// What is told about a level, in the current language.
struct HUDStageInfoData {
  /// False for a level without missions.
  bool Valid = false;
  std::string Name;
  std::string Description;
  std::vector<MissionData> Missions;
  /// The level's completion first, then each mission.
  std::vector<bool> MissionCompleted;
  /// The Zevezis picked up in the level.
  int BonusElementCount = 0;
};

/// How many Zevezis lie in a level.
struct LevelElementBonus {
  static void Describe(Engine::Fields<LevelElementBonus>& fields);

  std::string Level;
  int BonusCount = 0;
};

/// A level's name, missions and Zevezis: the contents of the stage sidebar and of the pause menu's
/// stage page. A slot's first child is its filled mark.
class StageInfo : public Engine::Component {
 public:
  static void Describe(Engine::Fields<StageInfo>& fields);

  /// Also writes the first row, which is the same for every level.
  HUDStageInfoData SetupMissions(const std::string& levelCode);
  void ChangeValues(const std::string& levelMap, const HUDStageInfoData& stageInfoData);
  void ChangeMainElements(const std::vector<bool>& missionCompleted);
  void ChangeBonusElements(const std::string& levelMap, int bonusElementCount);
  /// Moves used over moves allowed, grey for good once there have been too many.
  void ChangeMoveMissionValue();
  /// Inside a level: brings its Zevezis up to date, and tells how far the run has come with each
  /// mission, greying those that it can no longer meet.
  void ShowProgress();

  int BonusCount(const std::string& levelMap) const;

 private:
  using Label = Engine::Handle<Engine::Text>;

  void WriteRow(std::size_t row, const MissionData& mission);

  Label stageNameText_, stageDescriptionText_;
  std::vector<Label> missionsTexts_, missionsSubTexts_;
  Engine::Handle<Engine::Object> mainElementSlots_, bonusElementSlots_;
  std::vector<LevelElementBonus> levelElementBonusCount_;
  /// The level's missions in order, where the run's progress is shown; none on the world map.
  std::vector<Engine::Handle<MissionTextUpdate>> missionsProgress_;
  Label moveCounterMissionText_;
  std::vector<MissionData> missions_;
};

}  // namespace Drov::inline HUD
