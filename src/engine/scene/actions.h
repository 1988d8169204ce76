#pragma once

#include <functional>
#include <vector>

#include "engine/scene/object.h"

namespace Engine {

/// Calls that data has wired up, such as a button's. In data it is one call or a list of them:
///
///     "MapController.BackToMap"
///     {"call": "Object.SetActive", "target": "#Options", "with": true}
///
/// Without a "target" the call goes to the component of that type nearest above the caller, or
/// else to the first one in the scene at the time of the call.
class Actions {
 public:
  /// Not called once `owner` is destroyed.
  void Add(Owner owner, std::function<void()> callback);
  void Clear() { calls_.clear(); }
  bool Empty() const { return calls_.empty(); }
  void Invoke() const;

 private:
  struct Call {
    Owner owner;
    std::function<void()> callback;
  };

  std::vector<Call> calls_;
};

void ReadData(const DataNode& node, Actions& actions);

}  // namespace Engine
