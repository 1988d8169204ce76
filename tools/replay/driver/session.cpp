/*
 * Starts the game's runtime, asks for its scenes and moves its time on. The scene requests are
 * static and only start a change; the steps made by `Step` or `Settle` afterwards carry it out.
 * `Settle` relies on `WaitsForPlayer` to know when to stop, and on `LockHolders` to explain why it
 * gave up.
 */
#include "replay/driver/session.h"

#include <fmt/format.h>

#include "app/components/component_table.h"
#include "core/scenes/scene_field.h"
#include "core/scenes/stage_controller.h"
#include "core/settings/game_global_variables.h"
#include "core/settings/game_prefs.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/storage/pack.h"
#include "map/level/map_controller.h"
#include "presentation/input/input_locker.h"
#include "presentation/screens/director/director.h"
#include "replay/driver/errors.h"
#include "replay/driver/game_state.h"

namespace Replay {

using namespace Drov;

// `runtime_` is built before the body runs, so the components, the resolution and the maps are set
// on a runtime that exists. `options.device` is not read here.
Session::Session(const Options& options)
    : runtime_({.packFolder = options.packFolder.value_or(Engine::Application::PackFolder()),
                .dataFolder = options.dataFolder,
                .seed = options.seed}) {
  RegisterGameComponents();
  Engine::Screen::SetResolution(options.width, options.height, false);
  for (const auto& [code, tiledJson] : options.maps) ReplaceMap(code, tiledJson);
}

// Code "900" replaces `assets/prefabs/dynamic/maps/900.json`. It has to come before the level that
// uses the map is opened.
void Session::ReplaceMap(const std::string& code, std::string tiledJson) {
  Engine::Assets::Override(fmt::format("assets/prefabs/dynamic/maps/{}.json", code),
                           std::move(tiledJson));
}

void Session::Boot() {
  // As a fresh start of the program would have them: the overlay, the pause and the input lock
  // outlive scenes, and a lock holder of the scenes that go now could never let go.
  Director::HideOverlay();
  GamePrefs::Resume();
  GameGlobalVariables::returnToMap = false;
  InputLocker::Clear();
  Engine::Scenes::Load(SceneMap::SPLASH);
}
void Session::OpenWorld() { Engine::Scenes::Load(SceneMap::WORLD_MAP); }

void Session::OpenLevel(const std::string& code) {
  // A stage controller already in the world is used again; one is made from the template only if
  // there is none.
  auto* stage = Engine::World::Find<StageController>();
  if (!stage) {
    stage = Engine::Template::Find("system/StageController").Instantiate()->Get<StageController>();
  }
  GamePrefs::Pause();
  // The map and its size have to be set before `LoadScene`. 15 by 9 is the size of one room in the
  // text sketches.
  stage->Map = code;
  MapController::columns = 15;
  MapController::rows = 9;
  stage->LoadScene(SceneMap::LEVEL);
}

void Session::Step(int frames) {
  const auto step = [this] { runtime_.Step(); };
  // With `aroundStep` set, the game moves only if that function calls the `step` it is handed.
  for (int i = 0; i < frames; ++i) aroundStep ? aroundStep(step) : step();
}

void Session::Settle() {
  constexpr int kPatience = 120 * Engine::Time::kStepsPerSecond;
  // Tests before it steps, so a game that already waits is not moved at all. The limit counts
  // steps, 120 seconds of game time, and does not depend on how fast the machine is.
  for (int frames = 0; !WaitsForPlayer(); ++frames) {
    if (frames == kPatience) {
      throw Failure(fmt::format("the game is stuck; the input lock is held by {}", LockHolders()));
    }
    Step();
  }
}

}  // namespace Replay
