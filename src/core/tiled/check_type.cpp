/*
 * Tells obstacles by code first, then by the live object's layer; without an instance the code
 * alone decides.
 */
#include "core/tiled/check_type.h"

#include "core/entities/object_properties.h"
#include "engine/scene/object.h"

namespace Drov::inline Utils {

bool CheckType::IsObstacle(const ObjectProperties& obj) {
  return obj.type == ElementsConstants::BLOCK ||
         (obj.instance && obj.instance->Layer() == "Obstacle");
}

}  // namespace Drov::inline Utils
