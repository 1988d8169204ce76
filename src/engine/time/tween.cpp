/*
 * Animates values over time by calling a function with the eased progress. `Start` stores a state
 * and returns a handle through which the setters adjust it; `AdvanceAll` then moves each running
 * tween on and sweeps out the ended ones. The `begin` function runs only when a value is first
 * shown, so settings and delays come before it. Completing shows the final value and then calls
 * back, while dropping leaves things as they are.
 */
#include "engine/time/tween.h"

#include <memory>
#include <optional>

#include "engine/base/random.h"
#include "engine/scene/object.h"

namespace Engine {

struct TweenState : Tracked {
  bool IsRunning() const { return !ended && !target.Expired(); }

  void Advance() {
    const float delta = Time::Delta(clock);
    elapsed += delta;
    const float time = elapsed - delay;
    // While the clock stands still nothing is shown, so a tween does not begin during a pause.
    if (delta == 0 || time < -Time::kTolerance) return;
    // A negative loop count never completes by time. A duration of zero completes here, which also
    // keeps it out of the division below.
    if (duration <= 0 || (loops >= 0 && time >= duration * loops - Time::kTolerance)) {
      End(Tween::Ending::Complete);
      return;
    }
    // The tolerance lets a tween begin slightly before its delay is over, when `time` is still
    // negative.
    const float cycles = std::max(time, 0.0f) / duration;
    const float t = cycles - std::floor(cycles);
    // Odd cycles run backwards with yoyo: at time 2.5 of duration 2, `cycles` is 1.25 and 0.75 is
    // shown.
    Show(yoyo && FloorToInt(cycles) % 2 == 1 ? 1 - t : t);
  }

  void Show(float t) {
    // Also reached when a tween is completed before its first step, so the final value can still
    // be applied.
    if (!apply) apply = begin();
    apply(Evaluate(ease, t));
  }

  void End(Tween::Ending ending) {
    if (!IsRunning()) return;
    // Set before the callback runs, so that killing this tween from there does nothing.
    ended = true;
    if (ending == Tween::Ending::Drop) return;
    // An even number of yoyo loops ends where it began: two loops finish at 0, three at 1.
    Show(yoyo && loops % 2 == 0 ? 0 : 1);
    if (onComplete && !callbackOwner.Expired()) std::exchange(onComplete, nullptr)();
  }

  Owner target;
  std::function<Tween::Apply()> begin;
  Tween::Apply apply;
  Owner callbackOwner;
  std::function<void()> onComplete;
  std::optional<int> id;
  Ease ease = Ease::OutQuad;
  Clock clock = Clock::Game;
  float duration = 0;
  float delay = 0;
  float elapsed = 0;
  int loops = 1;
  bool yoyo = false;
  bool ended = false;
};

namespace {

/// Ended tweens stay until the sweep, so that none is freed while its callback runs.
std::vector<std::unique_ptr<TweenState>> tweens;

/// Leaves out the tweens that the visits start.
template <class Visit>
void ForEachRunning(Visit visit) {
  // The vector may grow during a visit, hence the index and the count taken beforehand.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    if (tweens[i]->IsRunning()) visit(*tweens[i]);
  }
}

/// Moves the object by the change of `offsetAt`, so that other moves of it are kept.
template <class OffsetAt>
Tween::Apply Additive(Object* object, OffsetAt offsetAt) {
  // `applied` remembers the last offset between calls: going from 3 to 5 moves the object by 2.
  // The raw pointer is used only while the tween's target, the same object, is alive.
  return [object, offsetAt, applied = Vec2{}](float t) mutable {
    const Vec2 offset = offsetAt(t);
    object->SetLocalPosition(object->LocalPosition() + (offset - applied));
    applied = offset;
  };
}

// The first and last points stay at zero, so the object ends where it started. With 4 jolts and a
// strength of 10, the points between lie 10, 7.5 and 5 away, each roughly opposite the one before.
std::vector<Vec2> ShakePath(int jolts, float strength, float randomness) {
  std::vector<Vec2> path(jolts + 1);
  float angle = Random::Shared().Range(0, 360);
  for (int i = 1; i < jolts; ++i) {
    path[i] = Vec2::FromAngle(angle) * (strength * static_cast<float>(jolts + 1 - i) / jolts);
    angle += 180 + Random::Shared().Range(-randomness, randomness);
  }
  return path;
}

}  // namespace

Tween Tween::Start(Owner target, float duration, std::function<Apply()> begin) {
  TweenState& state = *tweens.emplace_back(std::make_unique<TweenState>());
  state.target = target;
  state.duration = duration;
  state.begin = std::move(begin);
  Tween tween;
  tween.state_ = &state;
  return tween;
}

Tween Tween::Move(Object* object, Vec2 to, float duration, bool snapping) {
  const auto place = [object, snapping](Vec2 at) {
    object->SetPosition(snapping ? Vec2{std::nearbyint(at.x), std::nearbyint(at.y)} : at);
  };
  return Value(
      object, [object] { return object->Position(); }, place, to, duration);
}

Tween Tween::MoveLocal(Object* object, Vec2 to, float duration) {
  return Property(object, &Object::LocalPosition, &Object::SetLocalPosition, to, duration);
}

Tween Tween::MoveBy(Object* object, Vec2 offset, float duration) {
  return Start(object, duration,
               [=] { return Additive(object, [offset](float t) { return offset * t; }); });
}

Tween Tween::Scale(Object* object, Vec2 to, float duration) {
  return Property(object, &Object::LocalScale, &Object::SetLocalScale, to, duration);
}

Tween Tween::Shake(Object* object, float duration, float strength, int vibrato, float randomness) {
  // Two jolts are the least that leave a point between the fixed ends.
  const int jolts = std::max(2, FloorToInt(duration * static_cast<float>(vibrato)));
  const auto offsetAt = [jolts, path = ShakePath(jolts, strength, randomness)](float t) {
    const float along = Clamp01(t) * static_cast<float>(jolts);
    // At `t` = 1 `along` equals `jolts`; the cap keeps `jolt + 1` inside the path and lands on its
    // last point.
    const int jolt = std::min(FloorToInt(along), jolts - 1);
    return Lerp(path[jolt], path[jolt + 1], along - static_cast<float>(jolt));
  };
  // The default ease would crowd the jolts towards the start, and the path already fades by
  // itself.
  return Start(object, duration, [=] { return Additive(object, offsetAt); }).SetEase(Ease::Linear);
}

Tween Tween::SetEase(Ease ease) const {
  if (state_) state_->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (state_) state_->delay = seconds;
  return *this;
}

Tween Tween::SetClock(Clock clock) const {
  if (state_) state_->clock = clock;
  return *this;
}

Tween Tween::SetLoops(int count, bool yoyo) const {
  if (state_) {
    state_->loops = count;
    state_->yoyo = yoyo;
  }
  return *this;
}

Tween Tween::SetNumber(int id) const {
  if (state_) state_->id = id;
  return *this;
}

Tween Tween::OnComplete(Owner owner, std::function<void()> callback) const {
  if (state_) {
    state_->callbackOwner = owner;
    state_->onComplete = std::move(callback);
  }
  return *this;
}

bool Tween::IsRunning() const { return state_ && state_->IsRunning(); }

void Tween::Kill(Ending ending) const {
  if (state_) state_->End(ending);
}

void Tween::KillTarget(const Tracked* target, Ending ending) {
  ForEachRunning([=](TweenState& tween) {
    if (target && tween.target == target) tween.End(ending);
  });
}

void Tween::KillNumber(int id, Ending ending) {
  ForEachRunning([=](TweenState& tween) {
    if (tween.id == id) tween.End(ending);
  });
}

void Tween::AdvanceAll() {
  ForEachRunning([](TweenState& tween) { tween.Advance(); });
  std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

// Shows no final values, calls nothing back and frees the states at once, so it must not be called
// from a tween's own functions.
void Tween::KillAll() { tweens.clear(); }

}  // namespace Engine
