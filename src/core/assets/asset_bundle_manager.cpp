#include "core/assets/asset_bundle_manager.h"

#include <algorithm>

#include "core/framework/zor_log.h"
#include "engine/runtime.h"
#include "presentation/hud/popup_messenger.h"

namespace Drov {

using Engine::Template;

std::filesystem::path AssetBundleManager::AssetBundlesPath() {
  return Engine::Runtime::PackFolder();
}

namespace {

void TellUnreadable(std::string_view name) {
  std::vector<std::string>& unreadable = AssetBundleManager::Unreadable;
  if (std::ranges::find(unreadable, name) == unreadable.end()) unreadable.emplace_back(name);
  PopupMessenger::TellPacksUnreadable();
}

void TellUnreadable(std::string_view name, std::string_view why) {
  ZorLog<AssetBundleManager>().Error(why);
  TellUnreadable(name);
}

}  // namespace

AssetBundleManager::Bundle AssetBundleManager::Open(std::string_view name, bool expected) {
  // A map's code may come from the saved game; it must not lead out of the folder.
  if (name.empty() || name.find('/') != std::string_view::npos) return nullptr;
  const std::filesystem::path file = AssetBundlesPath() / name;
  try {
    Bundle pack = Engine::Pack::Open(file);
    if (!pack && expected) TellUnreadable(name, file.string() + ": the asset pack is missing");
    return pack;
  } catch (const Engine::DataError& damage) {
    TellUnreadable(name, damage.what());
    return nullptr;
  }
}

void AssetBundleManager::Init() {
  if (Initialized) return;
  // Whoever reads the entry reports what it cannot do without it; the player hears of the pack.
  Engine::Pack::OnDamage = [](const std::filesystem::path& file) {
    TellUnreadable(file.filename().string());
  };
  BundleOther = Engine::Pack::Require(AssetBundlesPath() / "other");
  // Without these the game can still say what is wrong, though not be played as it should.
  BundleBlocks = Open("blocks");
  BundleDialogs = Open("dialogs");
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
