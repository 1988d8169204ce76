/*
 * Starts the engine, enters the component names, loads the splash scene and hands over to the
 * window loop until it returns.
 */
#include <cstdlib>
#include <exception>
#include <random>

#include "app/components/component_table.h"
#include "core/scenes/scene_field.h"
#include "core/settings/game_prefs.h"
#include "engine/base/log_file.h"
#include "engine/platform/application.h"
#include "engine/platform/main_loop.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"

int main() {
  // Declared outside the try block so that the handler can use it too.
  constexpr const char* kTitle = "Drov";
  try {
    const std::filesystem::path dataFolder = Engine::Application::DataFolder(kTitle);
    // The terminal shows what needs attention; the file beside the settings keeps the rest.
    Engine::Log::KeepInFile(dataFolder / "log.txt");
    Engine::Runtime runtime({.packFolder = Engine::Application::PackFolder(),
                             .dataFolder = dataFolder,
                             .seed = std::random_device()(),
                             .sound = true});
    // Scene data refers to components by name, so the names must be in the table before the first
    // scene loads.
    Drov::RegisterGameComponents();
    Engine::Scenes::Load(Drov::SceneMap::SPLASH);
    Drov::GamePrefs::LoadScreenMode();
    Engine::RunInWindow(runtime, kTitle);
  } catch (const std::exception& error) {
    // By now the runtime has already been destroyed by unwinding, so the report can't use it.
    Engine::ReportFatalError(kTitle, error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
