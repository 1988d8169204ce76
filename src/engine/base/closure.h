#pragma once

#include <new>
#include <type_traits>

namespace Engine {

template <class Signature>
class Closure;

/// Holds a lambda that captures a few plain values. It compiles several times faster than
/// `std::function`, which counts where every data field of the game makes one.
template <class Result, class... Args>
class Closure<Result(Args...)> {
 public:
  template <class Lambda>
  Closure(Lambda lambda) : call_(&Call<Lambda>) {
    static_assert(std::is_trivially_copyable_v<Lambda> && sizeof(Lambda) <= sizeof(captures_));
    new (captures_) Lambda(lambda);
  }

  Result operator()(Args... args) const { return call_(captures_, args...); }

 private:
  template <class Lambda>
  static Result Call(const void* captures, Args... args) {
    return (*static_cast<const Lambda*>(captures))(args...);
  }

  alignas(void*) unsigned char captures_[4 * sizeof(void*)] = {};
  Result (*call_)(const void*, Args...);
};

}  // namespace Engine
