#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/handle.h"

namespace Drov {

/// The callers that hold something together, such as a lock. They are told apart by their instance
/// ids, so a hold outlasts its caller; all null callers count as one.
class Holders {
 public:
  /// False when the caller holds it already.
  bool Add(const Engine::Tracked* caller) {
    if (std::ranges::count(identities_, IdentityOf(caller)) > 0) return false;
    identities_.push_back(IdentityOf(caller));
    return true;
  }
  /// False when the caller did not hold it.
  bool Remove(const Engine::Tracked* caller) {
    return std::erase(identities_, IdentityOf(caller)) > 0;
  }
  void Clear() { identities_.clear(); }
  bool Empty() const { return identities_.empty(); }
  /// Oldest first.
  const std::vector<int>& Identities() const { return identities_; }

 private:
  static int IdentityOf(const Engine::Tracked* caller) {
    return caller ? caller->InstanceId() : -1;
  }

  std::vector<int> identities_;
};

}  // namespace Drov
