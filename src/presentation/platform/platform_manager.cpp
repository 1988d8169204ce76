/*
 * Creates the platform's handlers once and then drives them from `Update`, one call each per
 * frame. `PlatformManager` owns the save and service handlers, while the platform handler is a
 * component of its object.
 */
#include "presentation/platform/platform_manager.h"

#include "core/assets/asset_bundle_manager.h"
#include "core/framework/platform_utils.h"
#include "core/save/slot/save_load.h"
#include "engine/platform/application.h"
#include "engine/platform/game_service.h"
#include "presentation/platform/mobile_platform.h"

namespace Drov {

void PlatformManager::SingletonAwake() {
  Self()->SurviveSceneLoads();
  PlatformSaveLoad = std::make_unique<Zor::SaveLoadSystem::SaveLoad>();
  AuthenticateGameCenter();
  // In the editor without the standalone setting, `Plataform` stays null, hence the checks in
  // `Update` and `SingletonOnDestroy`. The save handler already exists by then and is still
  // pumped.
  if (Engine::Application::kIsEditor && !PlatformUtils::IsStandalone) return;

  Plataform = Self()->Add<MobilePlatform>();
  AssetBundleManager::Init();
  Plataform->Init();
  if (PlatformService) PlatformService->Init();
}

void PlatformManager::Update() {
  if (Plataform) Plataform->RunUpdate();
  if (PlatformService) PlatformService->RunUpdate();
  if (PlatformSaveLoad) PlatformSaveLoad->RunUpdate();
  OnRunUpdate.Raise();
}

void PlatformManager::SingletonOnDestroy() {
  Log.Debug("SingletonOnDestroy");
  if (!Plataform) return;
  Plataform->DeInit();
  Log.Debug("DeInit");
}

bool PlatformManager::Authenticated() { return Engine::GameService::IsAuthenticated(); }

void PlatformManager::AuthenticateGameCenter(Engine::Owner owner, Callback answered) {
  Engine::GameService::Authenticate([owner, answered = std::move(answered)](bool success) {
    if (!success) Engine::Log::Info("Failed to authenticate");
    // The answer may arrive after the asker is gone, so an expired owner's callback is dropped.
    if (answered && !owner.Expired()) answered();
  });
}

}  // namespace Drov
