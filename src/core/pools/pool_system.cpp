/*
 * Hands out instances of a template and takes them back by switching them off. Awake registers the
 * pool and fills it, at once or in batches over several frames. GetObject looks for an inactive
 * instance and adds one if it finds none, so a pool that is still filling can already serve.
 */
#include "core/pools/pool_system.h"

#include "core/pools/pool_dictionary.h"

namespace Drov {

using Engine::Object;

void PoolSystem::Describe(Engine::Fields<PoolSystem>& fields) {
  fields.Add("size", &PoolSystem::size_)
      .Add("objType", &PoolSystem::objType_)
      .Add("poolType", &PoolSystem::poolType_)
      .Add("stayActiveOnInit", &PoolSystem::stayActiveOnInit_)
      .Add("splitInitialization", &PoolSystem::splitInitialization_)
      .Add("instancesPerFrame", &PoolSystem::instancesPerFrame_);
}

void PoolSystem::CheckData() {
  if (!objType_) throw Engine::DataError("a pool needs an \"objType\"");
  if (instancesPerFrame_ < 1) throw Engine::DataError("\"instancesPerFrame\" must be at least 1");
}

void PoolSystem::Awake() {
  if (!Self()->Parent()) Self()->SurviveSceneLoads();
  PoolDictionary::AddPool(poolType_, this);
  if (splitInitialization_) {
    StartRoutine(InstantiateItemsOverTime(size_));
  } else {
    InstantiateItems();
  }
}

void PoolSystem::InstantiateItems() {
  for (int i = 0; i < size_; ++i) AddPoolItem();
}

Engine::Routine PoolSystem::InstantiateItemsOverTime(int instancesLeft) {
  do {
    co_await Engine::NextFrame();
    for (int i = 0; i < instancesPerFrame_; ++i) AddPoolItem();
    // Whole batches are made: 5 objects at 2 per frame take three frames and give 6.
    instancesLeft -= instancesPerFrame_;
  } while (instancesLeft > 0);
}

/// The object wakes even if it then waits inactive, so that it is ready when it is taken.
Object* PoolSystem::AddPoolItem() {
  Object* object = objType_.Instantiate(Self());
  object->SetActive(stayActiveOnInit_);
  list_.emplace_back(object);
  return object;
}

Object* PoolSystem::GetObject() {
  // An object dies with the parent it was lent to.
  std::erase_if(list_, [](const Object* object) { return !object; });

  Object* found = nullptr;
  for (std::size_t probes = 1; !found && probes < list_.size(); ++probes) {
    // The search goes on from where the last one stopped and wraps round: in a list of 4, index 3
    // is followed by 0. The remainder also brings next_ back into range after the erasure above
    // has shortened the list.
    next_ = (next_ + 1) % list_.size();
    if (!list_[next_]->ActiveSelf()) found = list_[next_];
  }
  if (!found) found = AddPoolItem();
  found->SetActive(true);
  return found;
}

void PoolSystem::ReturnObjectToPool(Object* object) {
  if (!object) return;
  object->SetActive(false);
  object->SetParent(Self(), Engine::Keep::Local);
}

void PoolSystem::ResetPool() {
  // The list can be shorter than size_ while batches are still being made or after dead objects
  // were erased.
  for (int i = std::min(size_, static_cast<int>(list_.size())) - 1; i >= 0; --i) {
    ReturnObjectToPool(list_[i]);
  }
}

}  // namespace Drov
