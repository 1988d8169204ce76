#pragma once

#include <memory>
#include <string>

#include "core/grid/grid_position.h"
#include "engine/base/handle.h"

namespace Engine {
class Object;
}

namespace Drov {

inline namespace Utils {
struct ObjectMap;
}

/// The record of one placed object, shared by its entity and the room's registries.
struct ObjectProperties {
  /// The element code.
  std::string type;
  GridPosition position;
  bool active = true;
  Engine::Handle<Engine::Object> instance;
  /// The Tiled object it was made from; null for objects that are not in the map.
  std::shared_ptr<const ObjectMap> obj;
};

using ObjectRecord = std::shared_ptr<ObjectProperties>;

}  // namespace Drov
