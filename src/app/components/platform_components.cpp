/*
 * Enters the safe area types, the achievements and the developer aids under their data names. The
 * first block serves the game itself, the second the developer. It runs second, straight after the
 * core group.
 */
#include "app/components/component_table.h"
#include "presentation/achievements/achievement_badge.h"
#include "presentation/achievements/pet_tombstones_achievement_controller.h"
#include "presentation/developer/aids/grid_editor.h"
#include "presentation/developer/aids/zor_label_debug.h"
#include "presentation/developer/aids/zor_monobehaviour_event_debugger.h"
#include "presentation/developer/aids/zor_performance_stats_debug.h"
#include "presentation/developer/debug_controller.h"
#include "presentation/developer/debug_option_rows.h"
#include "presentation/platform/safe_area.h"

namespace Drov {

using Engine::ComponentTable::Add;

void RegisterPlatformComponents() {
  Add<SafeAreaAnchor>("SafeAreaAnchor");
  Add<GUISafeAreaOverlay>("GUISafeAreaOverlay");
  Add<AchievementBadge>("AchievementBadge");
  Add<AchievementCounter>("AchievementCounter");
  Add<PetTombstonesAchievementController>("PetTombstonesAchievementController");

  // No build condition surrounds this block, so the names are entered in whatever build compiles
  // the function.
  Add<DebugController>("DebugController");
  Add<DebugOptionChanger>("DebugOptionChanger");
  Add<DebugLevelBlockerChanger>("DebugLevelBlockerChanger");
  Add<DebugPowersChanger>("DebugPowersChanger");
  Add<DebugTriggersActiveChanger>("DebugTriggersActiveChanger");
  Add<TimeScaleChanger>("TimeScaleChanger");
  Add<GridEditor>("GridEditor");
  Add<Zor::DebugUtils::ZorLabelDebug>("ZorLabelDebug");
  Add<Zor::DebugUtils::ZorPerformanceStatsDebug>("ZorPerformanceStatsDebug");
  // This type is reached through DebugUtils, while the two above it are reached through
  // Zor::DebugUtils. All three strings leave the namespace out.
  Add<DebugUtils::ZorMonobehaviourEventDebugger>("ZorMonobehaviourEventDebugger");
}

}  // namespace Drov
