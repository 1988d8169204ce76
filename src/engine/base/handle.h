#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Tracked;

namespace Detail {

struct TrackedSlot {
  Tracked* target = nullptr;
  std::uint32_t generation = 0;
};

/// Never destroyed, so that handles in static storage stay safe while the program ends.
inline std::vector<TrackedSlot>& TrackedSlots() {
  static auto* const slots = new std::vector<TrackedSlot>(1);  // Slot 0 is the empty handle's.
  return *slots;
}

}  // namespace Detail

/// Base of everything that a `Handle` can name. Main thread only.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  /// Unique for the whole run, and growing in creation order.
  int InstanceId() const { return instanceId_; }

 protected:
  /// Empties every handle to this now, ahead of the destructor.
  void Expire();

 private:
  template <class T>
  friend class Handle;

  std::uint32_t slot_;
  std::uint32_t generation_;
  int instanceId_;
};

/// A reference that may be kept across frames: it is empty once its target is destroyed.
/// Converts to and from a plain pointer. `T` may be incomplete where the handle is only declared.
template <class T>
class Handle {
 public:
  constexpr Handle() = default;
  constexpr Handle(std::nullptr_t) {}
  Handle(T* target) {
    if (const Tracked* tracked = target) {
      slot_ = tracked->slot_;
      generation_ = tracked->generation_;
    }
  }
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
      Handle(const Handle<Derived>& other)
      : Handle(other.Get()) {}

  T* Get() const {
    const Detail::TrackedSlot& slot = Detail::TrackedSlots()[slot_];
    return slot.generation == generation_ ? static_cast<T*>(slot.target) : nullptr;
  }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  /// It named something that has been destroyed since, as opposed to never naming anything.
  bool Expired() const {
    return slot_ != 0 && Detail::TrackedSlots()[slot_].generation != generation_;
  }

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

/// Whose destruction cancels a routine, a tween or a subscription. Left empty, nothing does.
using Owner = Handle<const Tracked>;

}  // namespace Engine
