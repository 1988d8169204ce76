#pragma once

#include "core/framework/base_component.h"
#include "engine/time/ease.h"

/// Components that keep their object moving. Angles are degrees.
namespace Drov {

class Pendulum : public BaseComponent {
 public:
  static void Describe(Engine::Fields<Pendulum>& fields);
  void Update() override;

 private:
  float ang0_ = 0;
  /// Radians of the swing's phase in a second.
  float speed_ = 0;
  float range_ = 0;
};

/// A flat picture that turns about its x or y axis is seen foreshortened.
class Rotator : public BaseComponent {
 public:
  static void Describe(Engine::Fields<Rotator>& fields);
  void Awake() override { restScale_ = Self()->LocalScale(); }
  void Update() override;

 private:
  float speedX_ = 0, speedY_ = 0, speedZ_ = 0;
  Engine::Vec2 restScale_;
  /// About x and about y.
  Engine::Vec2 tilt_;
};

/// Bobs up and down, until it is first disabled.
class ItemAnimation : public BaseComponent {
 public:
  static void Describe(Engine::Fields<ItemAnimation>& fields);
  void Start() override { Bob(variationY_); }
  void OnDisable() override;

 private:
  void Bob(float rise);

  float variationY_ = 0.5f;
  float moveTime_ = 1;
  Engine::Ease moveEase_ = Engine::Ease::InOutSine;
};

class SpinLoading : public BaseComponent {
 public:
  void OnEnable() override { StartRoutine(Spin()); }
  void OnDisable() override { StopAllRoutines(); }

 private:
  Engine::Routine Spin();
};

/// Keeps its first distance from a pivot along one axis of the world.
template <float Engine::Vec2::*Axis>
class ForcePosition : public Engine::Component {
 public:
  static void Describe(Engine::Fields<ForcePosition>& fields) {
    fields.Add("pivot", &ForcePosition::pivot_);
  }

  void Awake() override {
    if (pivot_) basePosition_ = (Self()->Position() - pivot_->Position()).*Axis;
  }

  void Update() override {
    if (!pivot_) return;
    Engine::Vec2 position = Self()->Position();
    position.*Axis = pivot_->Position().*Axis + basePosition_;
    Self()->SetPosition(position);
  }

 private:
  Engine::Handle<Engine::Object> pivot_;
  float basePosition_ = 0;
};

using ForceXPosition = ForcePosition<&Engine::Vec2::x>;
using ForceYPosition = ForcePosition<&Engine::Vec2::y>;

/// Turns a menu's character towards the arrow key pressed last.
class KimMenuFlip : public BaseComponent {
 public:
  static void Describe(Engine::Fields<KimMenuFlip>& fields);
  void Update() override;

 private:
  float kimSize_ = 1;
};

}  // namespace Drov
