#pragma once

#include <map>
#include <string_view>

namespace Drov::inline Utils {

/// The names of the templates, in the pack "blocks", that show a map's objects.
struct Elements {
  using Table = std::map<std::string_view, std::string_view>;

  /// By `ElementsConstants`. Walls, collectibles, notes and lasers have no entry.
  static const Table objects;
  /// By `EnemiesConstants`.
  static const Table enemies;
  /// By `CollectibleConstants`.
  static const Table collectibles;
};

}  // namespace Drov::inline Utils
