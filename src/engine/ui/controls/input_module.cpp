/*
 * Tracks enabled modules in the order they were enabled, and turns a held direction into separate
 * steps by a countdown.
 */
#include "engine/ui/controls/input_module.h"

#include "engine/time/time.h"

namespace Engine {
namespace {

std::vector<InputModule*> enabledModules;

Vec2 HeldDirection(const TwoAxisAction* move) {
  const Vec2 value = move && move->IsPressed() ? move->Value() : Vec2{};
  // Only the larger axis counts, and a tie goes to y: (0.6, 0.8) becomes (0, 1).
  return (std::abs(value.x) > std::abs(value.y) ? Vec2{value.x, 0} : Vec2{0, value.y}).Normalized();
}

}  // namespace

void InputModule::Describe(Fields<InputModule>& fields) {
  fields.Add("repeatDelay", &InputModule::repeatDelay_)
      .Add("repeatInterval", &InputModule::repeatInterval_);
}

InputModule* InputModule::Current() {
  return enabledModules.empty() ? nullptr : enabledModules.back();
}

Vec2 InputModule::NextMove() {
  const Vec2 direction = HeldDirection(bindings_.move);
  // A new direction steps at once and then waits repeatDelay_; letting go also lands here and
  // returns zero.
  if (std::exchange(held_, direction) != direction) {
    untilRepeat_ = repeatDelay_;
    return direction;
  }
  untilRepeat_ -= Time::kStep;
  if (untilRepeat_ > Time::kTolerance) return {};
  untilRepeat_ = repeatInterval_;
  return direction;
}

void InputModule::OnEnable() { enabledModules.push_back(this); }

void InputModule::OnDisable() { std::erase(enabledModules, this); }

}  // namespace Engine
