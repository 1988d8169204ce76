#pragma once

#include "core/framework/base_component.h"
#include "map/missions/mission_info.h"

namespace Engine {
class Text;
}

namespace Drov {

/// Shows one mission in its children "MissionName" and "MissionDescription".
class MissionTextUpdate : public BaseComponent {
 public:
  void Start() override { FindTexts(); }

  void UpdateMissionInfo(std::string_view levelName, const MissionData& mission);
  void UpdateMissionInfo(const MissionsMenu* menu, Missions mission);
  /// Shows how far the run has come, for the missions that count something.
  void UpdateDescription();
  /// Greys out a mission that this run can no longer meet. It stays grey while the texts stay, also
  /// through a restart that brings the counters back under the limit.
  void UpdateUnachievable();

 private:
  void FindTexts();
  void Show(const MissionData& mission);

  Engine::Handle<Engine::Text> textName_;
  Engine::Handle<Engine::Text> textDescription_;
  MissionData currentMission_;
  bool complete_ = false;
};

}  // namespace Drov
