#pragma once

#include <memory>

#include "core/framework/singleton.h"
#include "core/framework/zor_log.h"
#include "core/save/slot/save_interfaces.h"
#include "engine/base/event.h"
#include "presentation/platform/platform_handlers.h"

namespace Drov {

/// The game's side of the platform: starts its services and pumps them. It lives across scenes.
class PlatformManager : public Singleton<PlatformManager> {
 public:
  void Update() override;

  static bool Authenticated();
  /// Asks for the sign-in. `answered` runs in a later frame, whether it worked or not.
  static void AuthenticateGameCenter(Engine::Owner owner = {}, Callback answered = {});

  /// This platform has nothing to do for the main menu.
  void MainMenuEnabled() {}
  void MainMenuDisabled() {}

  /// A component of the same object.
  IPlatformHandler* Plataform = nullptr;
  std::unique_ptr<IPlatformDialogHandler> PlatformDialog;
  std::unique_ptr<Zor::SaveLoadSystem::IPlatformSaveLoadHandler> PlatformSaveLoad;
  std::unique_ptr<IPlatformServiceHandler> PlatformService;
  /// Once a frame, after the handlers.
  Engine::Event<> OnRunUpdate;

 protected:
  void SingletonAwake() override;
  void SingletonOnDestroy() override;

 private:
  static constexpr ZorLog<PlatformManager> Log{};
};

}  // namespace Drov
