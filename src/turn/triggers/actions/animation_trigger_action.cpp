/*
 * Sets a list of animator flags after the action's delay, and reports to the parent once duration_
 * has gone by too. The list is filled from data and, through AddToggle, by other components while
 * the game runs.
 */
#include "turn/triggers/actions/animation_trigger_action.h"

namespace Drov {

void AnimationToggle::Describe(Engine::Fields<AnimationToggle>& fields) {
  fields.Add("Animator", &AnimationToggle::Animator)
      .Add("AnimationParameter", &AnimationToggle::AnimationParameter)
      .Add("Toggle", &AnimationToggle::Toggle);
}

void AnimationTriggerAction::Describe(Engine::Fields<AnimationTriggerAction>& fields) {
  fields.Inherit<DelayedTriggerAction>()
      .Add("duration", &AnimationTriggerAction::duration_)
      .Add("animations", &AnimationTriggerAction::animations_);
}

void AnimationTriggerAction::CheckData() {
  for (const AnimationToggle& toggle : animations_) {
    // An entry without an animator is refused as well. Only entries present at the time of the
    // check are covered, not those that AddToggle appends later.
    if (toggle.Animator && toggle.Animator->HasParameter(toggle.AnimationParameter)) continue;
    throw Engine::DataError("the animator has no flag \"" + toggle.AnimationParameter + "\"");
  }
}

void AnimationTriggerAction::DoAction(TriggerAction* parent) {
  parent_ = parent;
  AfterDelay([this] { SetAnimatorParameter(); });
  AfterDelay([this] { parent_->TriggerFinished(); }, duration_);
}

void AnimationTriggerAction::SetAnimatorParameter() {
  for (const AnimationToggle& toggle : animations_) {
    // The handle is tested again here, since an animator may be gone by the time the action runs.
    if (toggle.Animator) toggle.Animator->SetBool(toggle.AnimationParameter, toggle.Toggle);
  }
}

}  // namespace Drov
