#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// An open zip archive of assets. While it lives, `Assets` sees its entries.
class Pack {
 public:
  /// Null when the file is missing. Throws `DataError` when it is no readable archive.
  static std::unique_ptr<Pack> Open(const std::filesystem::path& file);
  /// The same, but a missing file throws too.
  static std::unique_ptr<Pack> Require(const std::filesystem::path& file);
  ~Pack();

  bool Contains(std::string_view entry) const;
  /// Empty when there is no such entry. Throws `DataError` when it is damaged.
  std::optional<std::string> Read(std::string_view entry) const;
  /// Every entry below the folder, sorted.
  std::vector<std::string> List(std::string_view folder) const;

  /// Hears of each entry found damaged, by the pack's file: before `Read` throws, or as `Contains`
  /// answers that there is no such entry.
  static inline std::function<void(const std::filesystem::path& file)> OnDamage;

 private:
  Pack() = default;
  std::string PathOf(std::string_view entry) const;

  std::string file_;
  std::string mountPoint_;
  int descriptor_ = -1;
};

/// The entries of all open packs. Main thread only.
namespace Assets {

bool Contains(std::string_view entry);
std::optional<std::string> Read(std::string_view entry);
/// Throws `DataError` when it is missing.
std::string Require(std::string_view entry);
std::vector<std::string> List(std::string_view folder);

/// Makes `bytes` stand in for an entry, whether a pack holds it or not; for tools and tests.
void Override(std::string entry, std::string bytes);
bool IsOverridden(std::string_view entry);
/// Changes whenever a pack is opened or closed; caches of parsed assets compare it.
int Revision();

}  // namespace Assets

/// Parsed assets by name, forgotten whenever the open packs change.
template <class T>
class AssetCache {
 public:
  using Map = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

  Map& Entries() {
    if (std::exchange(revision_, Assets::Revision()) != Assets::Revision()) entries_.clear();
    return entries_;
  }

 private:
  Map entries_;
  int revision_ = 0;
};

}  // namespace Engine
