#pragma once

#include <algorithm>
#include <mutex>
#include <vector>

#include "core/framework/base_component.h"

/// Base of the managers, of which the loaded scenes hold one each. A manager that overrides
/// `Awake` or `OnDestroy` calls this class's first.
template <class T>
class Singleton : public BaseComponent {
 public:
  Singleton() { all_.push_back(this); }
  ~Singleton() override { std::erase(all_, this); }

  /// Null when the loaded scenes have no active `T`.
  static T* Instance() { return InitSingleton(); }

  static T* InitSingleton() {
    const std::scoped_lock lock(lock_);
    if (Singleton* registered = instance_) return static_cast<T*>(registered);

    const auto live = std::ranges::find_if(all_, IsLive);
    if (live == all_.end()) return nullptr;
    Singleton* found = *live;
    instance_ = found;
    if (!TestJustOneInstance()) return nullptr;
    found->isValidSingleton_ = true;
    found->SingletonAwake();
    return static_cast<T*>(found);
  }

  static bool TestJustOneInstance([[maybe_unused]] bool isError = false) {
    return std::ranges::count_if(all_, IsLive) < 2;
  }

  /// A second instance destroys its whole object, at the end of the frame.
  void Awake() override {
    if (TestJustOneInstance()) {
      InitSingleton();
    } else {
      Self()->Destroy();
    }
  }

  void OnDestroy() override {
    if (isValidSingleton_ && instance_) instance_->SingletonOnDestroy();
  }

 protected:
  /// Runs once, when the instance is registered: at its waking or at an earlier lookup.
  virtual void SingletonAwake() {}
  virtual void SingletonOnDestroy() {}

 private:
  static bool IsLive(const Singleton* candidate) {
    return candidate->Self() && candidate->Self()->ActiveInHierarchy();
  }

  static inline std::recursive_mutex lock_;
  static inline std::vector<Singleton*> all_;
  static inline Engine::Handle<Singleton> instance_;
  bool isValidSingleton_ = false;
};
