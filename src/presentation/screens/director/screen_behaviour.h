#pragma once

#include <map>
#include <string>
#include <variant>

#include "core/framework/base_component.h"

namespace Drov::inline Screen {

/// The named parameters of one showing of a screen.
using ScreenParms =
    std::map<std::string,
             std::variant<bool, int, float, std::string, Engine::Handle<Engine::Component>>>;

/// Base of every screen that the director shows.
class ScreenBehaviour : public BaseComponent {
 public:
  static constexpr float kDefaultFadeOutTime = 0.4f;
  /// Seconds that the next canvas fade-out takes; each one puts the default back.
  static inline float FadeOutTime = kDefaultFadeOutTime;

  virtual void Show() = 0;
  virtual void Hide() = 0;
  /// It is waiting for the player's tap or key, apart from any controls that it shows.
  virtual bool AwaitsInput() const { return false; }

  /// Fades in everything drawn below `parent`, by default the screen; at once when `instant`.
  Engine::Routine CanvasFadeIn(bool instant) { return CanvasFadeIn(Self(), instant); }
  Engine::Routine CanvasFadeIn(Engine::Object* parent, bool instant);
  /// Fades it out, makes its controls non-interactable, and then deactivates the screen.
  Engine::Routine CanvasFadeOut() { return CanvasFadeOut(Self()); }
  Engine::Routine CanvasFadeOut(Engine::Object* parent);

  /// Set by the director just before `Show`.
  ScreenParms Parms;

 protected:
  /// A missing parameter is a fault of the caller, and throws.
  template <class T>
  const T& Parm(const std::string& key) const {
    return std::get<T>(Parms.at(key));
  }

 private:
  static void FadeInElement(const Engine::Object* element, float fadeTime);
  static void DisableAndFadeOutTransform(const Engine::Object* element, float fadeTime);
};

}  // namespace Drov::inline Screen
