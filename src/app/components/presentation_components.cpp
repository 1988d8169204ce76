#include "app/components/component_table.h"
#include "engine/scene/component.h"

namespace Drov {

using Engine::ComponentTable::Add;

void RegisterPresentationComponents() {
  // One line a component.
}

}  // namespace Drov
