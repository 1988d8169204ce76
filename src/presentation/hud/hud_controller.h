#pragma once

#include "core/framework/holders.h"
#include "core/framework/singleton.h"

namespace Drov::inline HUD {

/// The one door through which the game reaches the HUD.
class HUDController : public Singleton<HUDController> {
 public:
  static void Describe(Engine::Fields<HUDController>& fields);

  // Visibility

  /// Hides the HUD until this caller, and every other that did so, has called `ShowHUD`.
  void HideHUDWithPriority(const Engine::Tracked* caller);
  /// Hides it only until the next `ShowHUD` that leaves no hider.
  void HideHUD();
  void ShowHUD(const Engine::Tracked* caller);
  /// Shows it whoever hid it.
  void ClearHUD();
  /// Withdraws the caller's request without showing anything.
  void RemoveHUDLockEvent(const Engine::Tracked* caller) { hudEvents_.Remove(caller); }

  // Mobile buttons

  void SetMobileButtonsActive(bool value);
  void DisableMobileButtons() { SetMobileButtonsActive(false); }

 private:
  Engine::Handle<Engine::Object> hudTransform_;
  Engine::Handle<Engine::Object> mobileButtons_;
  Holders hudEvents_;
};

}  // namespace Drov::inline HUD
