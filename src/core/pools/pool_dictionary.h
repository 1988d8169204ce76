#pragma once

#include "core/pools/pool_system.h"

namespace Drov {

/// The pools of the loaded scenes, by key.
class PoolDictionary {
 public:
  /// Null when no pool has that key.
  static PoolSystem* GetInstance(PoolMap key);
  /// Without such a pool these two log an error and give nothing.
  static Engine::Object* GetPoolObject(PoolMap key);
  static const PoolList& GetPoolList(PoolMap key);

  /// Replaces an earlier pool of the same key.
  static void AddPool(PoolMap key, PoolSystem* pool);
  static void RemovePool(PoolMap key);
};

}  // namespace Drov
