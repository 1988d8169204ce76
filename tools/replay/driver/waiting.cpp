/*
 * Decides from the game's state whether the next move is the player's. `WaitsForPlayer` first
 * rules out work in progress, then looks for something to act on: a free hero, a control on the
 * screen or, on the world map, an open sidebar. `LockHolders` names who holds the input lock, for
 * the message when that moment never comes.
 */
#include <fmt/format.h>

#include "core/save/save_load_manager.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/shortcuts.h"
#include "core/scenes/stage_controller.h"
#include "core/settings/game_global_variables.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/controls/selectable.h"
#include "map/level/map_controller.h"
#include "presentation/hud/panels/hud_sidebar.h"
#include "presentation/input/input_locker.h"
#include "presentation/screens/director/director.h"
#include "replay/driver/game_state.h"
#include "turn/cycle/turn_manager.h"
#include "turn/hero/player_controller.h"

namespace Replay {
namespace {

using namespace Drov;

bool SomethingIsUnderWay() {
  const GameManager* root = GameManager::Instance();
  // Without a `GameManager` the stage controller is looked up in the world; either way it may be
  // null, which the last test allows for.
  const auto* stage = root ? root->StageController() : Engine::World::Find<StageController>();
  return Engine::Input::HasPendingEvents() || Engine::Scenes::IsLoading() ||
         SaveLoadManager::IsSaving() || (stage && stage->IsChangingScene());
}

/// The HUD's buttons do not count: they are there all through a turn.
bool ScreenOffersSomething() {
  const ScreenBehaviour* overlay = Director::Overlay();
  if (overlay && overlay->AwaitsInput()) return true;
  // With an overlay up, only controls inside it count, since those behind it are not what the
  // player is being asked about. Without one, a control must be navigable.
  return std::ranges::any_of(Engine::EventSystem::Pressable(), [=](Engine::Selectable* control) {
    return overlay ? control->Self()->IsWithin(overlay->Self()) : control->IsNavigable();
  });
}

// The hero is tested for null first, so a scene without one ends here and the rest is not
// evaluated.
bool HeroIsFree() {
  const PlayerController* hero = Hero();
  return hero && hero->CanMove() && !hero->IsEnteringAutoDoor() && !InputLocker::Locked() &&
         !TurnManager::Instance()->IsTurnRunning() && !GameGlobalVariables::loading &&
         !GameGlobalVariables::onVictory;
}

/// An open sidebar waits for a tap, though it may hold the input lock.
bool AnySidebar(bool (HUDSidebar::*test)() const) {
  return std::ranges::any_of(Engine::World::FindAll<HUDSidebar>(), std::mem_fn(test));
}

/// A sidebar's button stays on offer while the hero sets out and while the panel slides.
bool WorldMapWaits() {
  // These two come first because they overrule what follows: a button on offer does not count
  // while a turn runs or a panel slides.
  if (TurnManager::Instance()->IsTurnRunning() || AnySidebar(&HUDSidebar::IsSliding)) return false;
  return HeroIsFree() || ScreenOffersSomething() || AnySidebar(&HUDSidebar::IsShowing);
}

}  // namespace

bool WaitsForPlayer() {
  if (SomethingIsUnderWay()) return false;
  // The conditional takes in the whole `||` on its last line. A world map under an overlay goes
  // the general way, where the overlay's own controls decide.
  return OnWorldMap() && !Director::Overlay() ? WorldMapWaits()
                                              : HeroIsFree() || ScreenOffersSomething();
}

std::string LockHolders() {
  // Inactive components are included, since one that was switched off may still hold a lock.
  const auto components = Engine::World::FindAll<Engine::Component>(Engine::Include::Inactive);
  std::vector<std::string> names;
  for (const int id : InputLocker::LockEvents()) {
    const auto holder = std::ranges::find(components, id, &Engine::Component::InstanceId);
    // An id that no component bears any more belonged to one that is gone. Two holders read like
    // "UI/Panel, something destroyed".
    names.push_back(holder == components.end() ? "something destroyed" : (*holder)->Self()->Path());
  }
  if (names.empty()) return InputLocker::Locked() ? "an unnamed caller" : "nobody";
  return fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace Replay
