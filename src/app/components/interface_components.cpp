/*
 * Enters the parts of the interface that the player reads or operates: the HUD, the screens, the
 * option rows and the platform glyphs. The blocks below follow that order. It is the last group
 * RegisterGameComponents runs, and the general screens and HUDController belong to the
 * presentation group instead.
 */
#include "app/components/component_table.h"
#include "presentation/glyphs/gui_platform.h"
#include "presentation/glyphs/hud_platform_manager.h"
#include "presentation/hud/hud_health.h"
#include "presentation/hud/hud_items.h"
#include "presentation/hud/hud_keep_clear.h"
#include "presentation/hud/hud_retry_button.h"
#include "presentation/hud/hud_skills.h"
#include "presentation/hud/hud_tips.h"
#include "presentation/hud/hud_zevezi_counter.h"
#include "presentation/hud/popup_messenger.h"
#include "presentation/options/option_rows.h"
#include "presentation/options/particle_quality_controller.h"
#include "presentation/screens/outcome/defeat_screen.h"
#include "presentation/screens/outcome/star_victory_screen.h"
#include "presentation/screens/outcome/victory_shrine_screen.h"
#include "presentation/screens/pause/pause_movelist.h"
#include "presentation/screens/pause/pause_screen.h"
#include "presentation/screens/popup/popup_screen.h"

namespace Drov {

using Engine::ComponentTable::Add;

void RegisterInterfaceComponents() {
  Add<HUDHealth>("HUDHealth");
  // The dynamic health display is a type of its own beside HUDHealth, so each needs its own entry.
  Add<HUDHealthDynamic>("HUDHealthDynamic");
  Add<HUDItems>("HUDItems");
  Add<HUDKeepClear>("HUDKeepClear");
  Add<HUDRetryButton>("HUDRetryButton");
  Add<HUDSkills>("HUDSkills");
  Add<HUDTips>("HUDTips");
  Add<HUDZeveziCounter>("HUDZeveziCounter");
  Add<PopupMessenger>("PopupMessenger");

  Add<DefeatScreen>("DefeatScreen");
  Add<PauseMovelist>("PauseMovelist");
  Add<PauseScreen>("PauseScreen");
  Add<PopupScreen>("PopupScreen");
  Add<StarVictoryScreen>("StarVictoryScreen");
  // VictoryScreen, StarVictoryScreen and VictoryShrineScreen are three separate entries; data has
  // to give the full name of the one it means.
  Add<VictoryScreen>("VictoryScreen");
  Add<VictoryShrineScreen>("VictoryShrineScreen");

  // Except for the particle quality controller, no include is named after these types. The option
  // rows come from shared headers, so a new row needs a line here but not always a new include.
  Add<LanguageChanger>("LanguageChanger");
  Add<ParticleQualityController>("ParticleQualityController");
  Add<QualityChanger>("QualityChanger");
  Add<ResolutionChanger>("ResolutionChanger");
  Add<VSyncChanger>("VSyncChanger");

  Add<GUIPlatformIcon>("GUIPlatformIcon");
  Add<GUIPlatformObject>("GUIPlatformObject");
  Add<GUITouchObject>("GUITouchObject");
  Add<HUDPlatformManager>("HUDPlatformManager");
}

}  // namespace Drov
