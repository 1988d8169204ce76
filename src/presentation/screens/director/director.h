#pragma once

#include "core/framework/zor_log.h"
#include "presentation/screens/director/director_map.h"
#include "presentation/screens/director/screen_behaviour.h"

namespace Drov::inline Screen {

/// Knows the scene's screens by name and shows them. The overlay slot holds one screen, not a
/// stack: a new overlay does not hide the old one, and `HideOverlay` hides only the newest.
class Director : public BaseComponent {
 public:
  static void Describe(Engine::Fields<Director>& fields);

  void Awake() override;
  void OnDestroy() override { ResetAll(); }

  /// A running flash is completed first, and an open pause menu closed. An unknown name is
  /// logged and shows nothing.
  static void ShowOverlay(std::string_view name, ScreenParms setupParms = {});
  /// With the one parameter "Name".
  static void ShowOverlay(std::string_view name, std::string paramName);
  static void HideOverlay();
  static ScreenBehaviour* Overlay() { return overlay_; }
  /// Whether the overlay is the pause menu or the minimap, which only the player closes.
  static bool PlayerHoldsOverlay();

  // The main-screen slot.

  static void ChangeTo(std::string_view name, ScreenParms parms = {});
  static void DisableAll();
  void FadeScreen();

  /// Forgets every screen and empties both slots.
  void ResetAll();

 private:
  static constexpr ZorLog<Director> Log{};

  /// False when a name was taken already, which ends the registration.
  static bool Register(Engine::Object* screen);
  static ScreenBehaviour* Find(std::string_view name);

  static inline std::map<std::string, Engine::Handle<ScreenBehaviour>, std::less<>> screenMap_;
  static inline Engine::Handle<ScreenBehaviour> current_;
  static inline Engine::Handle<ScreenBehaviour> overlay_;
};

}  // namespace Drov::inline Screen
