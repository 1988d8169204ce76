#pragma once

#include "core/framework/singleton.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"

namespace Drov::inline Screen {

/// The black that covers a scene while it is left or built.
class FadingScreen : public Singleton<FadingScreen> {
 public:
  static void Describe(Engine::Fields<FadingScreen>& fields);

  void Awake() override;

  /// To black. Takes over from a running fade.
  void FadeIn(bool unscaledTime, float speedMultiplier, Callback postFade = {});
  /// To clear; ignored while the screen is fading to black, as the scene is about to end.
  void FadeOut(bool unscaledTime, float speedMultiplier, Callback postFade = {});
  void SetScreenAlpha(float alpha);
  bool IsFading() const { return fadeIn_.IsRunning() || fadeOut_.IsRunning(); }

 private:
  Engine::RoutineHandle StartFade(float target, bool unscaledTime, float speedMultiplier,
                                  Callback postFade);
  Engine::Routine Fade(float target, float speedMultiplier, Callback postFade);

  Engine::Handle<Engine::Image> fadeScreen_;
  /// Full fades a second.
  float worldmapFadeSpeed_ = 0.5f;
  float levelFadeSpeed_ = 1;
  float fadeAlpha_ = 0;
  bool unscaledTime_ = true;
  Engine::Handle<Engine::Canvas> canvas_;
  Engine::RoutineHandle fadeIn_;
  Engine::RoutineHandle fadeOut_;
};

}  // namespace Drov::inline Screen
