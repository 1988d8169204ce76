#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/object.h"

namespace Drov {

/// Plays a state of an animator whenever it is enabled.
class OnEnableAnimationTrigger : public Engine::Component {
 public:
  static void Describe(Engine::Fields<OnEnableAnimationTrigger>& fields) {
    fields.Add("animator", &OnEnableAnimationTrigger::animator_)
        .Add("animationState", &OnEnableAnimationTrigger::animationState_);
  }

  void OnEnable() override {
    if (animator_) animator_->Play(animationState_);
  }

 private:
  Engine::Handle<Engine::Animator> animator_;
  std::string animationState_;
};

}  // namespace Drov
