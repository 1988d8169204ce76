#include "app/components/component_table.h"
#include "core/pools/pool_system.h"

namespace Drov {

using Engine::ComponentTable::Add;

void RegisterCoreComponents() { Add<PoolSystem>("PoolSystem"); }

}  // namespace Drov
