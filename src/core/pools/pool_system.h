#pragma once

#include <vector>

#include "core/framework/zor_log.h"
#include "core/pools/pool_map.h"
#include "engine/scene/template.h"

namespace Drov {

using PoolList = std::vector<Engine::Handle<Engine::Object>>;

/// Ready-made instances of one template. An inactive object counts as free.
class PoolSystem : public Engine::Component {
 public:
  static void Describe(Engine::Fields<PoolSystem>& fields);

  void Awake() override;
  void CheckData() override;

  PoolMap PoolType() const { return poolType_; }
  /// In creation order.
  const PoolList& GetList() const { return list_; }
  void SetSize(int size) { size_ = size; }

  /// An active object; the pool grows when none is free.
  Engine::Object* GetObject();
  void ReturnObjectToPool(Engine::Object* object);
  /// Returns the first `size` objects; those made later are left as they are.
  void ResetPool();

  Engine::Object* AddPoolItem();
  void InstantiateItems();
  Engine::Routine InstantiateItemsOverTime(int instancesLeft);

 private:
  static constexpr ZorLog<PoolSystem> Log{};

  int size_ = 0;
  Engine::Template objType_;
  PoolMap poolType_{};
  bool stayActiveOnInit_ = false;
  bool splitInitialization_ = false;
  int instancesPerFrame_ = 2;
  std::size_t next_ = 0;
  PoolList list_;
};

}  // namespace Drov
