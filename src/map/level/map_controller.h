#pragma once

#include "core/framework/singleton.h"

namespace Drov::inline Map {

/// The level controller.
class MapController : public Singleton<MapController> {
 public:
  /// A room's size in cells. The world map is one room of a size of its own.
  static inline int columns = 15;
  static inline int rows = 9;
};

}  // namespace Drov::inline Map
