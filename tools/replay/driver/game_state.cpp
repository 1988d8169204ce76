/*
 * Gathers what the running game shows into one Json object, read afresh from the global objects of
 * the engine and the game. GameState first writes the values that need no level and defaults for
 * those that do, then lets AddLevelState overwrite the defaults if there is a map controller. The
 * helpers read the display: the glyphs come from the whole world, but the page and the texts from
 * the open overlay alone. No result is kept between calls.
 */
#include "replay/driver/game_state.h"

#include <set>

#include "core/scenes/game_completion.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/scene_field.h"
#include "core/settings/game_global_variables.h"
#include "core/time/game_time.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "map/level/map_controller.h"
#include "presentation/achievements/mobile_service_achievement.h"
#include "presentation/glyphs/gui_platform.h"
#include "presentation/glyphs/hud_platform_manager.h"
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

/// The glyphs on screen, each once, in order.
Json::Array ShownGlyphs() {
  // The set drops duplicates and sorts by name, so the result does not depend on the order in
  // which the world lists its icons.
  std::set<std::string, std::less<>> names;
  for (const GUIPlatformIcon* icon : Engine::World::FindAll<GUIPlatformIcon>()) {
    const Engine::Object& object = *icon->Self();
    Engine::Sprite sprite;
    if (const auto* renderer = object.Get<Engine::SpriteRenderer>()) {
      sprite = renderer->GetSprite();
    } else if (const auto* image = object.Get<Engine::Image>()) {
      sprite = image->ShownSprite();
    }
    // An icon with neither a renderer nor an image still has the default sprite here, and is left
    // out like one whose sprite is unset.
    if (sprite != Engine::Sprite()) names.emplace(sprite.Name());
  }
  return {names.begin(), names.end()};
}

/// The page of the open overlay that shows now, if it has pages.
Json ShownPage(const Engine::Object& overlay) {
  for (const Engine::Object* child : overlay.Children()) {
    if (child->ActiveSelf() && child->Name().ends_with("Page")) return child->Name();
  }
  return nullptr;
}

/// Every text that shows on the open overlay, by its path from there, with dots between names.
Json ShownTexts(const Engine::Object& overlay) {
  // Starts as an object with no members, so an overlay without texts gives that and not null.
  Json texts = Json::Members{};
  for (const Engine::Text* text : overlay.GetAllInChildren<Engine::Text>()) {
    if (text->GetText().empty() || !text->Enabled()) continue;
    std::string path;
    // Climbs from the text's object to the overlay and puts each name in front. A text on "Label"
    // inside "Row" gets the path "Row.Label"; the overlay's own name is not part of it. The walk
    // ends only because the text was found below the overlay.
    for (const Engine::Object* at = text->Self(); at != &overlay; at = at->Parent()) {
      path = path.empty() ? at->Name() : fmt::format("{}.{}", at->Name(), path);
    }
    texts[path] = text->GetText();
  }
  return texts;
}

/// What the player sees of the settings, the glyphs and the open overlay.
Json DisplayState() {
  Json display;
  const HUDPlatformManager* glyphs = HUDPlatformManager::Instance();
  display["glyphs"] = glyphs ? Json(Engine::EnumName(glyphs->CurrentPlatform())) : Json();
  display["shown_glyphs"] = ShownGlyphs();
  display["quality"] = Engine::Screen::QualityLevel();
  display["vsync"] = Engine::Screen::VSyncCount();
  display["resolution"] =
      std::to_string(Engine::Screen::Width()) + " x " + std::to_string(Engine::Screen::Height());
  display["speed"] = GameTime::GetTimeScale();
  const Engine::Object* overlay = Director::Overlay() ? Director::Overlay()->Self() : nullptr;
  display["page"] = overlay ? ShownPage(*overlay) : Json();
  const Engine::Object* selected = Engine::EventSystem::Selected();
  display["selected"] = selected ? Json(selected->Name()) : Json();
  display["texts"] = overlay ? ShownTexts(*overlay) : Json(Json::Members{});
  return display;
}

}  // namespace

Json GameState() {
  const GameManager* root = GameManager::Instance();
  Json state;
  state["frame"] = Engine::Time::Frame();
  // The world map joins the intro's scene, and outlasts the intro.
  const bool onWorldMap = root && root->IsWorldMap() && !GameGlobalVariables::playingIntroAnim;
  // During the intro the world map may be loaded already, but the active scene's name is still the
  // one reported.
  state["scene"] = onWorldMap ? SceneMap::WORLD_MAP : Engine::Scenes::ActiveName();
  // From here on, the level's keys get defaults, so that a reader finds them on a screen without a
  // level too. "nodes" and "minimap" get none: they are absent unless AddLevelState adds them.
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
  state["time"] = 0;
  state["zevezis"] = 0;
  state["skills"] = Json::Array{};
  state["completion"] = root ? root->GameCompletion()->Progress() : 0;
  state["language"] = Engine::EnumName(LocalizationLanguage::Language());
  state["achievements"] = UnlockedAchievements();
  state["display"] = DisplayState();
  // Has to come after the defaults, which would otherwise wipe out what it writes. It reads the
  // level without checking that there is one, hence the condition.
  if (MapController::Instance()) AddLevelState(state);
  return state;
}

}  // namespace Replay
