/*
 * Enters the core types under the names that data uses: animation, culling, pools, saving, scenes,
 * startup and layer order. It is the first group that RegisterGameComponents runs. Each entry
 * pairs a type, checked by the compiler, with a string that is not.
 */
#include "app/components/component_table.h"
#include "core/animation/animator_event_caller.h"
#include "core/animation/zor_animator_write_defaults.h"
#include "core/culling/zor_cullable_monobehaviour.h"
#include "core/culling/zor_culling_group.h"
#include "core/culling/zor_culling_group_manager.h"
#include "core/culling/zor_culling_hack.h"
#include "core/entities/transform_entity.h"
#include "core/pools/pool_system.h"
#include "core/save/play_time_manager.h"
#include "core/save/save_load_manager.h"
#include "core/scenes/game_completion.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/level_manager.h"
#include "core/scenes/stage_controller.h"
#include "core/startup/splash_controller.h"
#include "core/utils/level_layer_arranger.h"

namespace Drov {

using Engine::ComponentTable::Add;

void RegisterCoreComponents() {
  Add<AnimatorEventCaller>("AnimatorEventCaller");
  Add<ZorAnimatorWriteDefaults>("ZorAnimatorWriteDefaults");
  Add<TransformEntity>("TransformEntity");
  Add<SplashController>("SplashController");
  Add<StageController>("StageController");
  Add<GameCompletion>("GameCompletion");
  Add<GameManager>("GameManager");
  // The string leaves out the Zor::Culling namespace, so data asks for plain
  // ZorCullingGroupManager. The same goes for the three entries below. A type of the same name in
  // another namespace would need a different string.
  Add<Zor::Culling::ZorCullingGroupManager>("ZorCullingGroupManager");
  Add<Zor::Culling::ZorCullingHack>("ZorCullingHack");
  Add<Zor::Culling::ZorCullableMonobehaviour>("ZorCullableMonobehaviour");
  Add<Zor::Culling::ZorCullingGroup>("ZorCullingGroup");
  Add<LevelManager>("LevelManager");
  Add<PlayTimeManager>("PlayTimeManager");
  Add<PoolSystem>("PoolSystem");
  Add<SaveLoadManager>("SaveLoadManager");
  Add<LevelLayerArranger>("LevelLayerArranger");
}

}  // namespace Drov
