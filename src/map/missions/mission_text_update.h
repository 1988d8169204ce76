#pragma once

#include <optional>

#include "core/framework/base_component.h"
#include "engine/base/math.h"
#include "map/missions/mission_info.h"

namespace Engine {
class Text;
}

namespace Drov {

/// Shows one mission in its children "MissionName" and "MissionDescription".
class MissionTextUpdate : public BaseComponent {
 public:
  void Start() override { FindTexts(); }

  /// Also gives the texts back their own colour, for a run that can meet the mission again.
  void UpdateMissionInfo(std::string_view levelName, const MissionData& mission);
  void UpdateMissionInfo(const MissionsMenu* menu, Missions mission);
  /// Shows how far the run has come, for the missions that count something.
  void UpdateDescription();
  /// Greys out a mission that this run can no longer meet.
  void UpdateUnachievable();

 private:
  void FindTexts();
  void Show(const MissionData& mission);

  Engine::Handle<Engine::Text> textName_;
  Engine::Handle<Engine::Text> textDescription_;
  /// As the texts were made.
  std::optional<Engine::Color> nameColor_, descriptionColor_;
  MissionData currentMission_;
  bool complete_ = false;
};

}  // namespace Drov
