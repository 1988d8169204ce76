#include "engine/engine_components.h"

#include "engine/scene/component.h"

namespace Engine {

void RegisterEngineComponents() {}

}  // namespace Engine
