#pragma once

#include "core/entities/animator_map.h"
#include "core/entities/movable_entity.h"
#include "engine/animation/animator.h"

namespace Drov {

/// An entity with an animator. Without a usable one its setters do nothing and its getters say no.
class AnimatedEntity : public MovableEntity {
 public:
  static void Describe(Engine::Fields<AnimatedEntity>& fields);

  Engine::Animator* GetAnimator() const { return animator_; }

  /// Sets the boolean of that name, and restarts the state of that name if it is playing.
  void PlayAnimation(std::string_view anim);
  void PlayAnimation(AnimatorMap::Bool anim) { PlayAnimation(Engine::LowerCaseName(anim)); }
  void StopAnimation(std::string_view anim);
  void StopAnimation(AnimatorMap::Bool anim) { StopAnimation(Engine::LowerCaseName(anim)); }

  /// Jumps to the state, `time` clip lengths in.
  void SetAnimation(std::string_view anim, float time);
  void SetAnimation(AnimatorMap::State anim, float time) {
    SetAnimation(Engine::LowerCaseName(anim), time);
  }
  void SetAnimation(AnimatorMap::Bool anim, float time) {
    SetAnimation(Engine::LowerCaseName(anim), time);
  }

  void SetAnimationTrigger(std::string_view trigger);
  void SetAnimationTrigger(AnimatorMap::Trigger trigger) {
    SetAnimationTrigger(Engine::LowerCaseName(trigger));
  }

  bool GetAnimationBool(std::string_view anim) const;
  bool GetAnimationBool(AnimatorMap::Bool anim) const {
    return GetAnimationBool(Engine::LowerCaseName(anim));
  }
  bool HasParameter(AnimatorMap::Bool anim) const;

 private:
  Engine::Handle<Engine::Animator> animator_;
};

}  // namespace Drov
