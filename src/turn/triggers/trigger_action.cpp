#include "turn/triggers/trigger_action.h"

#include "engine/time/scheduler.h"
#include "presentation/screens/director/director.h"

namespace Drov {
namespace {

constexpr char kDelayTag[] = "TriggerActionDelay";

/// The pause menu or the minimap, which only the player closes. The clock stops a frame after the
/// menu opens, so an event may reach its next step under it.
bool PlayerHoldsOverlay() {
  const ScreenBehaviour* overlay = Director::Overlay();
  if (!overlay) return false;
  const std::string& name = overlay->Self()->Name();
  return name == DirectorMap::PAUSE || name == DirectorMap::MINIMAP;
}

}  // namespace

void TriggerAction::Awake() {
  for (Engine::Object* child : Self()->Children()) child->SetActive(false);
}

void DelayedTriggerAction::Describe(Engine::Fields<DelayedTriggerAction>& fields) {
  fields.Add("delay", &DelayedTriggerAction::delay_);
}

void DelayedTriggerAction::CancelAll() { CancelInvoke(kDelayTag); }

void DelayedTriggerAction::AfterDelay(Callback effect, float extra) {
  Engine::Scheduler::Run(this, Delay(std::move(effect), delay_ + extra), kDelayTag);
}

Engine::Routine DelayedTriggerAction::Delay(Callback effect, float seconds) {
  co_await Engine::Seconds(seconds);
  while (PlayerHoldsOverlay()) co_await Engine::NextFrame();
  effect();
}

}  // namespace Drov
