#include "app/components/component_table.h"
#include "core/culling/zor_cullable_monobehaviour.h"
#include "core/culling/zor_culling_group.h"
#include "core/pools/pool_system.h"
#include "core/save/play_time_manager.h"
#include "core/save/save_load_manager.h"
#include "core/scenes/level_manager.h"
#include "core/utils/level_layer_arranger.h"

namespace Drov {

using Engine::ComponentTable::Add;

void RegisterCoreComponents() {
  Add<Zor::Culling::ZorCullableMonobehaviour>("ZorCullableMonobehaviour");
  Add<Zor::Culling::ZorCullingGroup>("ZorCullingGroup");
  Add<LevelManager>("LevelManager");
  Add<PlayTimeManager>("PlayTimeManager");
  Add<PoolSystem>("PoolSystem");
  Add<SaveLoadManager>("SaveLoadManager");
  Add<LevelLayerArranger>("LevelLayerArranger");
  Add<PoolSystem>("PoolSystem");
}

}  // namespace Drov
