#pragma once

#include "core/entities/animator_map.h"
#include "turn/triggers/actions/animation_trigger_action.h"

namespace Drov {

/// Hands an animation action the flags of somebody who is not part of the room's art, and whom its
/// data therefore cannot name.
class AnimParamHandler : public Engine::Component {
 public:
  static void Describe(Engine::Fields<AnimParamHandler>& fields);

  void CheckData() override;

 protected:
  /// A flag that the animator lacks is skipped.
  void AddToggle(Engine::Animator* animator, AnimatorMap::Bool flag) const;

  /// Left out, it is the nearest one written above this component.
  Engine::Handle<AnimationTriggerAction> trigger_;

 private:
  AnimationTriggerAction* Action() const;

  bool toggle_ = true;
};

class PlayerAnimParamHandler : public AnimParamHandler {
 public:
  static void Describe(Engine::Fields<PlayerAnimParamHandler>& fields);

  void OnEnable() override;
  void OnDisable() override;
  /// Only the first call that finds a hero counts.
  void Setup();

 private:
  std::vector<AnimatorMap::Bool> anims_;
  bool init_ = false;
};

/// For the enemy that stands on `enemyPos` when the room starts.
class EnemyAnimParamHandler : public AnimParamHandler {
 public:
  static void Describe(Engine::Fields<EnemyAnimParamHandler>& fields);

  void Start() override;

 private:
  AnimatorMap::Bool animationBool_ = AnimatorMap::Bool::ACTIVE;
  Engine::Vec2 enemyPos_;
};

}  // namespace Drov
