/*
 * Keeps the input locked while at least one caller holds a lock, and hides or restores the HUD's
 * parts to match. Callers are tracked one by one, so each must unlock with the pointer it locked
 * with.
 */
#include "presentation/input/input_locker.h"

#include "core/scenes/game_manager.h"
#include "presentation/hud/hud_controller.h"

namespace Drov {

void InputLocker::LockInputWithPriority(const Engine::Tracked* caller, bool hideHud) {
  if (!lockEvents_.Add(caller)) return;
  locked_ = true;
  if (HUDController* hud = HUDController::Instance()) {
    hud->SetMobileButtonsActive(false);
    if (hideHud) hud->HideHUDWithPriority(caller);
  }
}

void InputLocker::UnlockInput(const Engine::Tracked* caller) {
  RemoveEvent(caller);
  // Another caller still holds a lock, so the input stays locked.
  if (!lockEvents_.Empty()) return;
  if (HUDController* hud = HUDController::Instance()) {
    hud->ShowHUD(caller);
    hud->SetMobileButtonsActive(true);
  }
  locked_ = false;
}

// Withdraws the caller but leaves `locked_` as it is; `UnlockInput` does the release.
void InputLocker::RemoveEvent(const Engine::Tracked* caller) {
  if (!lockEvents_.Remove(caller)) return;
  if (HUDController* hud = HUDController::Instance()) hud->RemoveHUDLockEvent(caller);
}

void InputLocker::Clear() {
  lockEvents_.Clear();
  // With the list already empty, any caller gets through to the full release.
  UnlockInput(GameManager::Instance());
}

}  // namespace Drov
