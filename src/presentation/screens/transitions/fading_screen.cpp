/*
 * Fades a full-screen image to black or to clear with one coroutine at a time. FadeIn and FadeOut
 * both go through StartFade, which stops the running fade before it starts Fade. The alpha is kept
 * in fadeAlpha_, so a new fade goes on from where the last one stopped.
 */
#include "presentation/screens/transitions/fading_screen.h"

#include "core/scenes/game_manager.h"

namespace Drov {

void FadingScreen::Describe(Engine::Fields<FadingScreen>& fields) {
  fields.Add("fadeScreen", &FadingScreen::fadeScreen_)
      .Add("worldmapFadeSpeed", &FadingScreen::worldmapFadeSpeed_)
      .Add("levelFadeSpeed", &FadingScreen::levelFadeSpeed_)
      .Add("fadeAlpha", &FadingScreen::fadeAlpha_);
}

void FadingScreen::Awake() {
  Singleton::Awake();
  canvas_ = Self()->Get<Engine::Canvas>();
}

void FadingScreen::FadeIn(bool unscaledTime, float speedMultiplier, Callback postFade) {
  fadeIn_ = StartFade(1, unscaledTime, speedMultiplier, std::move(postFade));
}

void FadingScreen::FadeOut(bool unscaledTime, float speedMultiplier, Callback postFade) {
  if (fadeIn_.IsRunning()) return;
  fadeOut_ = StartFade(0, unscaledTime, speedMultiplier, std::move(postFade));
}

void FadingScreen::SetScreenAlpha(float alpha) {
  fadeAlpha_ = alpha;
  fadeScreen_->SetAlpha(alpha);
  canvas_->SetEnabled(true);
}

// A fade that is stopped here never reaches its postFade callback.
Engine::RoutineHandle FadingScreen::StartFade(float target, bool unscaledTime,
                                              float speedMultiplier, Callback postFade) {
  StopAllRoutines();  // Two fades at once would pull against each other and never end.
  unscaledTime_ = unscaledTime;
  canvas_->SetEnabled(true);
  return StartRoutine(Fade(target, speedMultiplier, std::move(postFade)));
}

Engine::Routine FadingScreen::Fade(float target, float speedMultiplier, Callback postFade) {
  const bool toBlack = target == 1;
  const GameManager* root = GameManager::Instance();
  // Without a GameManager the level speed applies.
  const float speed = root && root->IsWorldMap() ? worldmapFadeSpeed_ : levelFadeSpeed_;
  const Engine::Clock clock = unscaledTime_ ? Engine::Clock::Real : Engine::Clock::Game;
  // The body runs at least once, so postFade comes a frame later even if the alpha is already at
  // its target.
  do {
    co_await Engine::NextFrame();
    // With a speed of 1, a multiplier of 2 and a frame of 0.1 seconds the alpha moves by 0.2, so a
    // full fade takes five such frames.
    const float change = Engine::Time::Delta(clock) * speed * speedMultiplier;
    // The clamp lands exactly on 0 or 1, which the loop's comparison needs in order to end.
    SetScreenAlpha(Engine::Clamp01(fadeAlpha_ + (toBlack ? change : -change)));
  } while (fadeAlpha_ != target);

  if (!toBlack) co_await Engine::EndOfFrame();
  if (postFade) postFade();
  if (!toBlack) canvas_->SetEnabled(false);
}

}  // namespace Drov
