/*
 * Fades a screen's graphics by walking the object tree below a parent, one cross-fade per graphic.
 * The two public routines start the walk and then wait, so a caller can await the fade; fading out
 * ends by deactivating the screen.
 */
#include "presentation/screens/director/screen_behaviour.h"

#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/graphic.h"

namespace Drov {
namespace {

constexpr float kFadeInTime = 0.5f;
/// A fade-in counts as done this long before its end.
constexpr float kFadeInLead = 0.1f;

void CrossFade(const Engine::Object* element, float from, float to, float fadeTime) {
  for (Engine::Graphic* graphic : element->GetAll<Engine::Graphic>()) {
    // The starting alpha is set first so that the fade begins from a known value; with no time to
    // fade, the target is set outright.
    graphic->SetRenderedAlpha(fadeTime > 0 ? from : to);
    if (fadeTime > 0) graphic->CrossFadeAlpha(to, fadeTime);
  }
}

}  // namespace

Engine::Routine ScreenBehaviour::CanvasFadeIn(Engine::Object* parent, bool instant) {
  FadeInElement(parent, instant ? 0 : kFadeInTime);
  // Waits 0.5 - 0.1 = 0.4 seconds, so the caller goes on while the last tenth still fades.
  if (!instant) co_await Engine::Seconds(kFadeInTime - kFadeInLead);
}

Engine::Routine ScreenBehaviour::CanvasFadeOut(Engine::Object* parent) {
  // Copied because the static is shared by all screens and may change during the wait.
  const float fadeTime = FadeOutTime;
  DisableAndFadeOutTransform(parent, fadeTime);
  if (fadeTime > 0) co_await Engine::Seconds(fadeTime);
  Self()->SetActive(false);
  FadeOutTime = kDefaultFadeOutTime;
}

void ScreenBehaviour::FadeInElement(const Engine::Object* element, float fadeTime) {
  for (const Engine::Object* child : element->Children()) {
    CrossFade(child, 0, 1, fadeTime);
    FadeInElement(child, fadeTime);
  }
}

void ScreenBehaviour::DisableAndFadeOutTransform(const Engine::Object* element, float fadeTime) {
  for (const Engine::Object* child : element->Children()) {
    CrossFade(child, 1, 0, fadeTime);
    if (auto* control = child->Get<Engine::Selectable>()) control->SetInteractable(false);
    DisableAndFadeOutTransform(child, fadeTime);
  }
}

}  // namespace Drov
