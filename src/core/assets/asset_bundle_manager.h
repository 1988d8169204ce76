#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/storage/pack.h"

namespace Drov {

/// The open asset packs, and the templates in them. Resetting a pack's pointer unloads it.
class AssetBundleManager {
 public:
  using Bundle = std::unique_ptr<Engine::Pack>;

  static std::filesystem::path AssetBundlesPath();
  /// Null when there is no such pack, or when it is damaged. A damaged pack, or a missing one that
  /// is `expected`, is logged and told to the player.
  static Bundle Open(std::string_view name, bool expected = true);

  /// Opens the packs that stay open for the whole run; a second call does nothing. Throws
  /// `Engine::DataError` when "other" is missing or damaged, as it holds the maps and the texts
  /// that would tell the player; the others are told on screen.
  static void Init();
  /// Closes the current map's pack, and the shrines' when that map is a shrine.
  static void UnloadCurrentMap(bool isShrine);

  /// Each gives an empty template when the pack is not open or lacks it.
  static Engine::Template LoadAsset(const Bundle& bundle, std::string_view path);
  static Engine::Template LoadAssetOther(std::string_view path);
  static Engine::Template LoadAssetDialog(std::string_view path);
  static Engine::Template LoadAssetBlock(std::string_view path);

  /// The packs that could not be opened and that the player has not been told of yet, each once,
  /// in the order found.
  static inline std::vector<std::string> Unreadable;

  static inline bool Initialized = false;
  static inline Bundle BundleOther;
  static inline Bundle BundleBlocks;
  static inline Bundle BundleDialogs;
  static inline Bundle BundleShrines;
  static inline Bundle BundleCurrentMap;
  static inline Engine::Template AshpilePrefab;
  static inline Engine::Template SlashPrefab;
};

}  // namespace Drov
