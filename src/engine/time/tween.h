#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/time/ease.h"
#include "engine/time/time.h"

namespace Engine {

class Object;
struct TweenState;

/// Names a running change of one value; safe to use after it has ended. A tween first moves in
/// the next tween phase, reads its start value once its delay is over, and dies with its target
/// without completing. The default ease is `OutQuad`.
class Tween {
 public:
  /// Sets the value for an eased progress from 0 to 1.
  using Apply = std::function<void(float)>;
  enum class Ending { Drop, Complete };

  Tween() = default;

  /// The general form: `begin` reads the start value and says how to apply the progress.
  /// `target` may be empty.
  static Tween Start(Owner target, float duration, std::function<Apply()> begin);

  /// Any value that `Lerp` takes.
  template <class Get, class Set>
  static Tween Value(Owner target, Get get, Set set, std::invoke_result_t<Get> to, float duration) {
    return Start(target, duration, [=]() -> Apply {
      return [set, to, from = get()](float t) { set(Lerp(from, to, t)); };
    });
  }
  /// A property of the target: `Tween::Property(camera, &Camera::Size, &Camera::SetSize, 5, 1)`.
  template <class Target, class Class, class T, class Argument>
  static Tween Property(const Target& target, T (Class::*get)() const, void (Class::*set)(Argument),
                        std::decay_t<T> to, float duration) {
    Class* self = target;
    return Value(
        self, [self, get] { return (self->*get)(); },
        [self, set](const auto& value) { (self->*set)(value); }, to, duration);
  }
  /// The alpha of anything with `Alpha()` and `SetAlpha()`.
  template <class Target>
  static Tween Fade(const Target& target, float alpha, float duration) {
    using Class = std::remove_reference_t<decltype(*target)>;
    return Property(target, &Class::Alpha, &Class::SetAlpha, alpha, duration);
  }

  /// To a world position; `snapping` keeps it on whole units.
  static Tween Move(Object* object, Vec2 to, float duration, bool snapping = false);
  static Tween MoveLocal(Object* object, Vec2 to, float duration);
  /// Adds to whatever else moves the object meanwhile.
  static Tween MoveBy(Object* object, Vec2 offset, float duration);
  static Tween Scale(Object* object, Vec2 to, float duration);
  /// Jolts `vibrato` times a second, fading out, and ends where it began. Each jolt goes against
  /// the one before, give or take `randomness` degrees.
  static Tween Shake(Object* object, float duration, float strength, int vibrato,
                     float randomness = 90);

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetClock(Clock clock) const;
  /// Plays `count` times, or for ever when it is negative; `yoyo` plays every other one backwards.
  Tween SetLoops(int count, bool yoyo) const;
  template <class Enum>
  Tween SetId(Enum id) const {
    return SetNumber(static_cast<int>(id));
  }
  /// Not called once `owner` is destroyed. Replaces an earlier callback.
  Tween OnComplete(Owner owner, std::function<void()> callback) const;

  bool IsRunning() const;
  /// `Complete` jumps to the end value and runs the callback, inside the call.
  void Kill(Ending ending = Ending::Drop) const;
  static void KillTarget(const Tracked* target, Ending ending = Ending::Drop);
  template <class Enum>
  static void KillId(Enum id, Ending ending = Ending::Drop) {
    KillNumber(static_cast<int>(id), ending);
  }

  /// For the runtime.
  static void AdvanceAll();
  static void KillAll();

 private:
  Tween SetNumber(int id) const;
  static void KillNumber(int id, Ending ending);

  Handle<TweenState> state_;
};

}  // namespace Engine
