#include "presentation/platform/platform_manager.h"

#include "core/assets/asset_bundle_manager.h"

namespace Drov {

void PlatformManager::SingletonAwake() {
  Self()->SurviveSceneLoads();
  AssetBundleManager::Init();
}

}  // namespace Drov
