/*
 * Fills the developer menu's rows with their options, sets each to the stored value and writes the
 * choice back. The flag rows let DebugOptionChanger store the flag first, then act on the scene
 * they apply to: blockers on the world map, powers and triggers off it. The speed row keeps a
 * number instead of a flag.
 */
#include "presentation/developer/debug_option_rows.h"

#include <fmt/format.h>

#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "core/time/game_time.h"
#include "engine/scene/world.h"
#include "map/level/map_controller.h"
#include "presentation/developer/hack_manager.h"
#include "turn/triggers/interaction_trigger_manager.h"

namespace Drov {
namespace {

constexpr float kGameSpeeds[] = {0.25f, 0.5f, 1, 2, 5};

}  // namespace

void DebugOptionChanger::Describe(Engine::Fields<DebugOptionChanger>& fields) {
  fields.Inherit<OptionChanger>().Add("debugFlag", &DebugOptionChanger::debugFlag_);
}

void DebugOptionChanger::Awake() {
  OptionChanger::Awake();
  Options = {"OFF", "ON"};
}

void DebugOptionChanger::OnEnable() {
  OptionChanger::OnEnable();
  // Read at each enabling, so the row follows a flag that changed while it was hidden.
  StartAt(DebugVariables::DebugFlags[debugFlag_] ? 1 : 0);
}

void DebugLevelBlockerChanger::Apply() {
  DebugOptionChanger::Apply();
  if (OnWorldMap()) HackManager::UpdateLevelBlockers(IsOn());
}

void DebugPowersChanger::Apply() {
  DebugOptionChanger::Apply();
  if (!OnWorldMap()) Level().HackManager().SetPowers(IsOn());
}

void DebugTriggersActiveChanger::Apply() {
  DebugOptionChanger::Apply();
  if (OnWorldMap()) return;
  for (auto* sequencer : Engine::World::FindAll<InteractionTriggerManager>()) {
    sequencer->CheckVisualIndicatorConditions();
  }
}

void TimeScaleChanger::Awake() {
  OptionChanger::Awake();
  for (const float speed : kGameSpeeds) {
    Options.push_back(fmt::format("{}", speed));
    // Apply stores values straight from kGameSpeeds, so exact comparison finds them; the initial 1
    // selects index 2. Options must keep the table's order, since Apply looks the speed up by
    // CurrentIndex.
    if (speed == DebugVariables::GameSpeed()) StartAt(OptionCount() - 1);
  }
}

/// Behind the pause menu the game stays stopped; it resumes at the new speed.
void TimeScaleChanger::Apply() {
  DebugVariables::DebugFloats[DebugVariables::Flags::TIMESCALE] = kGameSpeeds[CurrentIndex];
  if (!GameGlobalVariables::isPaused) GameTime::SetTimeScale(kGameSpeeds[CurrentIndex]);
}

}  // namespace Drov
