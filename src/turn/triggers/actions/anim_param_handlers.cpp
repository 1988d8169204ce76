/*
 * Adds entries at run time to the toggle list of an AnimationTriggerAction, for animators that
 * belong to the hero or to an enemy. Both handlers end in AddToggle, which drops a flag the
 * animator lacks and appends the others with the value of toggle_. The hero's handler waits for
 * map events, while the enemy's looks at the grid once, in Start. An entry has an effect only if
 * it is in the list before the action's SetAnimatorParameter walks through it.
 */
#include "turn/triggers/actions/anim_param_handlers.h"

#include "core/scenes/shortcuts.h"
#include "enemies/common/enemy_behaviour.h"
#include "enemies/roster/enemies_manager.h"
#include "map/level/map_controller.h"
#include "turn/hero/player_controller.h"

namespace Drov {

void AnimParamHandler::Describe(Engine::Fields<AnimParamHandler>& fields) {
  // trigger_ is left to the subclasses, because their data names it differently: "trigger" for the
  // hero, "animationTrigger" for an enemy.
  fields.Add("toggle", &AnimParamHandler::toggle_);
}

void AnimParamHandler::CheckData() {
  if (!Action()) throw Engine::DataError("write an AnimationTriggerAction above the handler");
}

// An explicit trigger_ wins. Otherwise the walk stops at this component and keeps the last action
// before it: in the order A, B, handler, C it returns B. Null if none comes before, which
// CheckData turns into an error.
AnimationTriggerAction* AnimParamHandler::Action() const {
  if (trigger_) return trigger_;
  AnimationTriggerAction* nearest = nullptr;
  for (const auto& component : Self()->Components()) {
    if (component.get() == this) break;
    if (auto* action = dynamic_cast<AnimationTriggerAction*>(component.get())) nearest = action;
  }
  return nearest;
}

void AnimParamHandler::AddToggle(Engine::Animator* animator, AnimatorMap::Bool flag) const {
  const std::string& name = Engine::LowerCaseName(flag);
  if (animator && animator->HasParameter(name)) Action()->AddToggle({animator, name, toggle_});
}

void PlayerAnimParamHandler::Describe(Engine::Fields<PlayerAnimParamHandler>& fields) {
  fields.Inherit<AnimParamHandler>()
      .Add("trigger", &PlayerAnimParamHandler::trigger_)
      .Add("anims", &PlayerAnimParamHandler::anims_);
}

void PlayerAnimParamHandler::OnEnable() {
  MapController::OnPlayerSpawn.Subscribe(this, &PlayerAnimParamHandler::Setup);
  MapController::AfterFinishBackTransition.Subscribe(this, &PlayerAnimParamHandler::Setup);
}

void PlayerAnimParamHandler::OnDisable() {
  MapController::OnPlayerSpawn.Unsubscribe(this);
  MapController::AfterFinishBackTransition.Unsubscribe(this);
}

void PlayerAnimParamHandler::Setup() {
  // Without a hero the test ends before the exchange, so init_ stays false and the next event
  // tries again. Once it is true, further events add no duplicate entries.
  if (!Hero() || std::exchange(init_, true)) return;
  for (const AnimatorMap::Bool flag : anims_) AddToggle(Hero()->KimAnimator(), flag);
}

void EnemyAnimParamHandler::Describe(Engine::Fields<EnemyAnimParamHandler>& fields) {
  fields.Inherit<AnimParamHandler>()
      .Add("animationTrigger", &EnemyAnimParamHandler::trigger_)
      .Add("animationBool", &EnemyAnimParamHandler::animationBool_)
      .Add("enemyPos", &EnemyAnimParamHandler::enemyPos_);
}

void EnemyAnimParamHandler::Start() {
  const EnemyBehaviour* enemy = EnemiesManager::Instance()->GetEnemyByPos(GridPosition(enemyPos_));
  if (enemy) AddToggle(enemy->GetAnimator(), animationBool_);
}

}  // namespace Drov
