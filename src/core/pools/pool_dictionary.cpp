/*
 * Keeps one map from key to pool, which a pool joins in its Awake. The lookups that need a pool go
 * through RequirePool, so a missing one is logged in one place and the caller gets null or an
 * empty list.
 */
#include "core/pools/pool_dictionary.h"

#include <map>
#include <mutex>

namespace Drov {
namespace {

std::map<PoolMap, Engine::Handle<PoolSystem>> instances;
std::mutex syncLock;

PoolSystem* RequirePool(PoolMap key) {
  PoolSystem* pool = PoolDictionary::GetInstance(key);
  if (!pool) ZorLog<PoolSystem>().Error("The scene has no pool {0}", Engine::EnumName(key));
  return pool;
}

}  // namespace

PoolSystem* PoolDictionary::GetInstance(PoolMap key) {
  const std::scoped_lock lock(syncLock);
  const auto found = instances.find(key);
  return found == instances.end() ? nullptr : found->second.Get();
}

Engine::Object* PoolDictionary::GetPoolObject(PoolMap key) {
  PoolSystem* pool = RequirePool(key);
  return pool ? pool->GetObject() : nullptr;
}

const PoolList& PoolDictionary::GetPoolList(PoolMap key) {
  // Static, because the function returns a reference that must outlive the call.
  static const PoolList none;
  const PoolSystem* pool = RequirePool(key);
  return pool ? pool->GetList() : none;
}

void PoolDictionary::AddPool(PoolMap key, PoolSystem* pool) { instances[key] = pool; }
void PoolDictionary::RemovePool(PoolMap key) { instances.erase(key); }

}  // namespace Drov
