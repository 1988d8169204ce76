#include "core/entities/animated_entity.h"

namespace Drov {

void AnimatedEntity::Describe(Engine::Fields<AnimatedEntity>& fields) {
  fields.Add("animator", &AnimatedEntity::animator_);
}

/// The boolean is set in both cases: a clip's last event may just have cleared it, and a restart
/// without it would leave the state at once, before that event could come again.
void AnimatedEntity::PlayAnimation(std::string_view anim) {
  if (!animator_) return;
  if (animator_->CurrentState() == anim) animator_->Play(anim);
  animator_->SetBool(anim, true);
}

void AnimatedEntity::StopAnimation(std::string_view anim) {
  if (animator_) animator_->SetBool(anim, false);
}

void AnimatedEntity::SetAnimation(std::string_view anim, float time) {
  if (animator_) animator_->Play(anim, time);
}

void AnimatedEntity::SetAnimationTrigger(std::string_view trigger) {
  if (animator_) animator_->SetTrigger(trigger);
}

bool AnimatedEntity::GetAnimationBool(std::string_view anim) const {
  return animator_ && animator_->GetBool(anim);
}

bool AnimatedEntity::HasParameter(AnimatorMap::Bool anim) const {
  return animator_ && animator_->HasParameter(Engine::LowerCaseName(anim));
}

}  // namespace Drov
