#pragma once

#include "engine/animation/animator.h"
#include "turn/triggers/trigger_action.h"

namespace Drov {

struct AnimationToggle {
  static void Describe(Engine::Fields<AnimationToggle>& fields);

  Engine::Handle<Engine::Animator> Animator;
  /// The name of one of its flags.
  std::string AnimationParameter;
  bool Toggle = true;
};

/// Sets animator flags, and gives the clips `duration` seconds. Without flags it is a pause.
class AnimationTriggerAction : public DelayedTriggerAction {
 public:
  static void Describe(Engine::Fields<AnimationTriggerAction>& fields);

  void CheckData() override;
  using TriggerAction::DoAction;
  void DoAction(TriggerAction* parent) override;

  const std::vector<AnimationToggle>& Animations() const { return animations_; }
  void AddToggle(AnimationToggle anim) { animations_.push_back(std::move(anim)); }
  void SetAnimatorParameter();

 private:
  float duration_ = 0;
  std::vector<AnimationToggle> animations_;
};

}  // namespace Drov
