/*
 * Moves, turns or mirrors objects. `Pendulum` takes its angle straight from the clock, whereas
 * `Rotator` and `SpinLoading` add to the angle they find. `ItemAnimation` chains tweens, each
 * starting the next when it completes.
 */
#include "presentation/widgets/motion_effects.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/time/tween.h"

namespace Drov {

using Engine::Time;

void Pendulum::Describe(Engine::Fields<Pendulum>& fields) {
  fields.Add("ang0", &Pendulum::ang0_)
      .Add("speed", &Pendulum::speed_)
      .Add("range", &Pendulum::range_);
}

void Pendulum::Update() {
  // With `ang0_` at 10 and `range_` at 30 it swings between -20 and 40 degrees.
  Self()->SetLocalRotation(static_cast<float>(std::sin(Time::Now() * speed_)) * range_ + ang0_);
}

void Rotator::Describe(Engine::Fields<Rotator>& fields) {
  fields.Add("speedX", &Rotator::speedX_)
      .Add("speedY", &Rotator::speedY_)
      .Add("speedZ", &Rotator::speedZ_);
}

void Rotator::Update() {
  if (Time::Scale() == 0) return;
  // The remainder keeps the angle below a full turn, so it does not grow and lose precision.
  Self()->SetLocalRotation(std::fmod(Self()->LocalRotation() + speedZ_ * Time::Delta(), 360.0f));
  if (speedX_ == 0 && speedY_ == 0) return;
  tilt_ += Engine::Vec2{speedX_, speedY_} * Time::Delta();
  // A tilt about y narrows the width and one about x the height: 60 degrees leaves half, and past
  // 90 the picture is mirrored. It scales from `restScale_`, since shrinking the current scale
  // would add up.
  Self()->SetLocalScale(restScale_ * Engine::Vec2{std::cos(Engine::Radians(tilt_.y)),
                                                  std::cos(Engine::Radians(tilt_.x))});
}

void ItemAnimation::Describe(Engine::Fields<ItemAnimation>& fields) {
  fields.Add("variationY", &ItemAnimation::variationY_)
      .Add("moveTime", &ItemAnimation::moveTime_)
      .Add("moveEase", &ItemAnimation::moveEase_);
}

void ItemAnimation::Bob(float rise) {
  // The target is relative to where the object is now: a rise of 0.5 from height 2 goes to 2.5,
  // and the next call returns to 2.
  Engine::Tween::Move(Self(), Self()->Position() + Engine::Vec2{0, rise}, moveTime_)
      .SetEase(moveEase_)
      .OnComplete(this, [this, rise] { Bob(-rise); });
}

void ItemAnimation::OnDisable() { Engine::Tween::KillTarget(Self()); }

Engine::Routine SpinLoading::Spin() {
  while (true) {
    Self()->SetLocalRotation(std::fmod(Self()->LocalRotation() - 360 * Time::Delta(), 360.0f));
    co_await Engine::Seconds(0.02f);
  }
}

void KimMenuFlip::Describe(Engine::Fields<KimMenuFlip>& fields) {
  fields.Add("KimSize", &KimMenuFlip::kimSize_);
}

void KimMenuFlip::Update() {
  using Engine::Input::State;
  // A negative width mirrors the picture, so it is taken to face left when unmirrored.
  if (State(Engine::Key::RightArrow).WentDown()) Self()->SetLocalScale({-kimSize_, kimSize_});
  if (State(Engine::Key::LeftArrow).WentDown()) Self()->SetLocalScale({kimSize_, kimSize_});
}

}  // namespace Drov
