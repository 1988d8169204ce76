#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/handle.h"

namespace Engine {

/// Calls its subscribers in the order they came. While it is being raised they may subscribe
/// (and are first called the next time), unsubscribe or die.
template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  /// An owner has one subscription: a second call replaces the first. It ends with the owner.
  void Subscribe(const Tracked* owner, Callback callback) {
    Unsubscribe(owner);
    subscribers_.push_back({owner, std::make_shared<Callback>(std::move(callback))});
  }
  /// The method takes the event's arguments, or none.
  template <class T, class Base, class... Params>
  void Subscribe(T* owner, void (Base::*method)(Params...)) {
    Subscribe(owner, [owner, method]([[maybe_unused]] Args... args) {
      if constexpr (sizeof...(Params) == 0) {
        (owner->*method)();
      } else {
        (owner->*method)(args...);
      }
    });
  }

  void Unsubscribe(const Tracked* owner) {
    for (Subscriber& subscriber : subscribers_) {
      if (subscriber.owner == owner) subscriber.owner = nullptr;
    }
    if (raising_ == 0) std::erase_if(subscribers_, [](const Subscriber& s) { return !s.owner; });
  }

  void Raise(Args... args) {
    ++raising_;
    for (std::size_t i = 0, count = subscribers_.size(); i < count; ++i) {
      if (subscribers_[i].owner) (*subscribers_[i].callback)(args...);
    }
    --raising_;
  }

 private:
  struct Subscriber {
    Owner owner;
    std::shared_ptr<Callback> callback;  // On the heap: the list may grow while it runs.
  };

  std::vector<Subscriber> subscribers_;
  int raising_ = 0;
};

}  // namespace Engine
