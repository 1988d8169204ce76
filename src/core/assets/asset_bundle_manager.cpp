#include "core/assets/asset_bundle_manager.h"

#include "core/framework/zor_log.h"
#include "engine/runtime.h"

namespace Drov {

using Engine::Template;

std::filesystem::path AssetBundleManager::AssetBundlesPath() {
  return Engine::Runtime::PackFolder();
}

AssetBundleManager::Bundle AssetBundleManager::Open(std::string_view name) {
  // A map's code may come from the saved game; it must not lead out of the folder.
  if (name.find('/') != std::string_view::npos) return nullptr;
  try {
    return Engine::Pack::Open(AssetBundlesPath() / name);
  } catch (const Engine::DataError& damage) {
    ZorLog<AssetBundleManager>().Error(damage.what());
    return nullptr;
  }
}

void AssetBundleManager::Init() {
  if (Initialized) return;
  BundleOther = Engine::Pack::Require(AssetBundlesPath() / "other");
  BundleBlocks = Engine::Pack::Require(AssetBundlesPath() / "blocks");
  BundleDialogs = Engine::Pack::Require(AssetBundlesPath() / "dialogs");
  AshpilePrefab = LoadAssetOther("other/ashpile");
  SlashPrefab = LoadAssetOther("other/slash");
  Initialized = true;
}

void AssetBundleManager::UnloadCurrentMap(bool isShrine) {
  BundleCurrentMap.reset();
  if (isShrine) BundleShrines.reset();
}

Template AssetBundleManager::LoadAsset(const Bundle& bundle, std::string_view path) {
  return bundle && bundle->Contains(Template::EntryName(path)) ? Template::Find(path) : Template();
}

Template AssetBundleManager::LoadAssetOther(std::string_view path) {
  return LoadAsset(BundleOther, path);
}

Template AssetBundleManager::LoadAssetDialog(std::string_view path) {
  return LoadAsset(BundleDialogs, "Dialogs/" + std::string(path));
}

Template AssetBundleManager::LoadAssetBlock(std::string_view path) {
  return LoadAsset(BundleBlocks, "blocks/" + std::string(path));
}

}  // namespace Drov
