/*
 * Drives the room's countdown displays from one counter. Setup collects them, Show and Hide swap
 * the idle face for the current digit, and Tick updates them before it lowers the counter.
 */
#include "enemies/bosses/frame/boss_countdown.h"

#include "engine/scene/world.h"
#include "presentation/widgets/countdown_controller.h"

namespace Drov::inline Enemy {
namespace {

constexpr int kIdleFace = 0;

}  // namespace

void BossCountdown::Setup() {
  const auto displays = Engine::World::FindAll<CountdownController>();
  countdownControllers_.assign(displays.begin(), displays.end());
  ToggleCountdownDigit(kIdleFace, true);
}

void BossCountdown::Show() const {
  ToggleCountdownDigit(kIdleFace, false);
  ToggleCountdownDigit(movementCounter_ + 1, true);
}

void BossCountdown::Hide() const {
  // The lit digit is worked out from the counter, so Hide has to come before a Rewind.
  ToggleCountdownDigit(movementCounter_ + 1, false);
  ToggleCountdownDigit(kIdleFace, true);
}

void BossCountdown::Tick() {
  // With the counter at 10 the displays are given digit 11, and then it falls to 9.
  UpdateCountdownTimer(movementCounter_ + 1);
  --movementCounter_;
}

void BossCountdown::ToggleCountdownDigit(int digit, bool active) const {
  for (CountdownController* display : countdownControllers_) {
    if (display) display->ToggleDigit(digit, active);
  }
}

void BossCountdown::UpdateCountdownTimer(int currentDigit) const {
  for (CountdownController* display : countdownControllers_) {
    if (display) display->UpdateTimer(currentDigit);
  }
}

}  // namespace Drov::inline Enemy
