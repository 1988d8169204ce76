/*
 * Clears a pool's active objects out of the grid's records, returns them to the pool and gives
 * their places. A pool that does not exist gives an empty list.
 */
#include "enemies/bosses/frame/summoned_objects.h"

#include "core/pools/pool_dictionary.h"
#include "core/scenes/shortcuts.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hazards/turret_behaviour.h"

namespace Drov::inline Enemy {

std::vector<Engine::Vec2> DismissSummoned(PoolMap pool) {
  std::vector<Engine::Vec2> places;
  PoolSystem* source = PoolDictionary::GetInstance(pool);
  if (!source) return places;
  for (auto item = source->GetList().rbegin(); item != source->GetList().rend(); ++item) {
    Engine::Object* object = *item;
    if (!object || !object->ActiveSelf()) continue;
    // Place and record are read before the object goes back to the pool, where it is free for
    // reuse.
    places.push_back(object->Position());
    const ObjectRecord record = object->Get<BaseEntity>()->ObjectData();
    Grid().RemoveObject(record);
    Grid().RemoveSwitch(record);
    if (const auto* turret = object->Get<TurretBehaviour>()) Grid().RemoveTurret(turret);
    source->ReturnObjectToPool(object);
  }
  return places;
}

}  // namespace Drov::inline Enemy
