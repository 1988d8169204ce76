/*
 * Counts down by switching the children of `countdownDigits_` on and off, one picture to a digit.
 */
#include "presentation/widgets/countdown_controller.h"

namespace Drov {

void CountdownController::Describe(Engine::Fields<CountdownController>& fields) {
  fields.Add("countdownDigits", &CountdownController::countdownDigits_);
}

void CountdownController::Reset() {
  if (!countdownDigits_) return;
  for (Engine::Object* digit : countdownDigits_->Children()) digit->SetActive(false);
}

void CountdownController::ToggleDigit(int digit, bool active) {
  Engine::Object* picture = countdownDigits_ ? countdownDigits_->Child(digit) : nullptr;
  if (picture) picture->SetActive(active);
}

// Takes `currentDigit` to be the one on show: 3 hides child 3 and shows child 2, while other
// digits stay as they are.
void CountdownController::UpdateTimer(int currentDigit) {
  ToggleDigit(currentDigit, false);
  ToggleDigit(currentDigit - 1, true);
}

}  // namespace Drov
