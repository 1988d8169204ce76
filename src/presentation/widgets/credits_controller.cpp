/*
 * Sets the speed of the credits at every fixed step, to `skipSpeed_` during a touch and otherwise
 * to 1, so that letting go restores the normal pace.
 */
#include "presentation/widgets/credits_controller.h"

#include "engine/animation/animator.h"
#include "presentation/input/input_manager.h"

namespace Drov {

void CreditsController::Describe(Engine::Fields<CreditsController>& fields) {
  fields.Add("creditsAnimator", &CreditsController::creditsAnimator_)
      .Add("skipSpeed", &CreditsController::skipSpeed_);
}

void CreditsController::FixedUpdate() {
  creditsAnimator_->SetSpeed(InputManager::Instance()->TouchCount() > 0 ? skipSpeed_ : 1);
}

}  // namespace Drov
