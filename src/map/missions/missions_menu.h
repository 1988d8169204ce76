#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "core/framework/base_component.h"
#include "map/missions/missions.h"

namespace Drov {

/// A level's three goals and their limits.
class MissionsMenu : public BaseComponent {
 public:
  static void Describe(Engine::Fields<MissionsMenu>& fields);
  /// Read from the level's template without entering the scene. Null when it has no missions.
  static std::unique_ptr<MissionsMenu> Load(std::string_view map);

  int MaxMoves() const { return maxMoves_; }
  /// Seconds.
  float MaxTime() const { return maxTime_; }
  const std::array<Missions, 3>& MissionMenu() const { return missionsMenu_; }

 private:
  int maxMoves_ = 0;
  float maxTime_ = 0;
  std::array<Missions, 3> missionsMenu_{};
};

}  // namespace Drov
