#include "replay/driver/game_state.h"

#include "core/scenes/game_completion.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/scene_field.h"
#include "core/settings/game_global_variables.h"
#include "engine/scene/scenes.h"
#include "map/level/map_controller.h"
#include "presentation/achievements/mobile_service_achievement.h"
#include "presentation/input/input_locker.h"
#include "presentation/screens/director/director.h"
#include "presentation/text/localization_language.h"
#include "replay/driver/level_state.h"

namespace Replay {

using namespace Drov;
using Engine::Json;

namespace {

Json::Array UnlockedAchievements() {
  Json::Array names;
  for (const Engine::Enumerator& each : Engine::Enumerators<DrovAchievement>()) {
    if (MobileServiceAchievement::IsUnlocked(DrovAchievement{each.value})) {
      names.emplace_back(each.name);
    }
  }
  return names;
}

}  // namespace

Json GameState() {
  const GameManager* root = GameManager::Instance();
  Json state;
  state["frame"] = Engine::Time::Frame();
  // The world map joins the intro's scene, and outlasts the intro.
  const bool onWorldMap = root && root->IsWorldMap() && !GameGlobalVariables::playingIntroAnim;
  state["scene"] = onWorldMap ? SceneMap::WORLD_MAP : Engine::Scenes::ActiveName();
  state["map"] = nullptr;
  state["room"] = nullptr;
  state["overlay"] = Director::Overlay() ? Json(Director::Overlay()->Name()) : Json();
  state["locked"] = InputLocker::Locked();
  state["hero"] = nullptr;
  for (const char* list :
       {"enemies", "doors", "switches", "blocks", "pickups", "mines", "turrets"}) {
    state[list] = Json::Array{};
  }
  state["moves"] = 0;
  state["kills"] = 0;
  state["zevezis"] = 0;
  state["skills"] = Json::Array{};
  state["completion"] = root ? root->GameCompletion()->Progress() : 0;
  state["language"] = Engine::EnumName(LocalizationLanguage::Language());
  state["achievements"] = UnlockedAchievements();
  if (MapController::Instance()) AddLevelState(state);
  return state;
}

}  // namespace Replay
