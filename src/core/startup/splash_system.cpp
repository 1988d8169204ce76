/*
 * Runs the splash as a chain of tween callbacks. Play() hides the images and starts FadeIn(),
 * whose completion leads to DelayAndFadeOut() and then PlayNext(), which returns to FadeIn() for
 * the next image. splashIndex_ is the state that links the steps, and reaching the end of the list
 * calls the finish listener.
 */
#include "core/startup/splash_system.h"

namespace Zor::UI {

using Engine::Clock;
using Engine::Tween;

void SplashData::Describe(Engine::Fields<SplashData>& fields) {
  fields.Add("InSecs", &SplashData::InSecs)
      .Add("EaseFcnIn", &SplashData::EaseFcnIn)
      .Add("DelayToFadeOut", &SplashData::DelayToFadeOut)
      .Add("OutSecs", &SplashData::OutSecs)
      .Add("EaseFcnOut", &SplashData::EaseFcnOut)
      .Add("Image", &SplashData::Image);
}

void SplashSystemConfig::Describe(Engine::Fields<SplashSystemConfig>& fields) {
  fields.Add("SplashDatas", &SplashSystemConfig::SplashDatas)
      .Add("StandaloneSplashImagesToSkip", &SplashSystemConfig::StandaloneSplashImagesToSkip);
}

void SplashSystem::Play() {
  // Alpha 0 matters as well as inactivity: FadeIn() activates an image before its tween starts, so
  // an opaque one would show at once.
  for (const SplashData& splash : config_.SplashDatas) {
    splash.Image->SetAlpha(0);
    splash.Image->Self()->SetActive(false);
  }
  FadeIn();
}

void SplashSystem::FadeIn() {
  // Also true at the start for an empty list, which therefore finishes immediately. Past this test
  // Current() has a valid index.
  if (splashIndex_ == config_.SplashDatas.size()) {
    FinishedAll();
    return;
  }
  Current().Image->Self()->SetActive(true);
  Tween::Fade(Current().Image, 1, Current().InSecs)
      .SetEase(Current().EaseFcnIn)
      .SetClock(Clock::Real)
      .OnComplete(this, [this] { DelayAndFadeOut(); });
}

void SplashSystem::DelayAndFadeOut() {
  Tween::Fade(Current().Image, 0, Current().OutSecs)
      .SetDelay(Current().DelayToFadeOut)
      .SetEase(Current().EaseFcnOut)
      .SetClock(Clock::Real)
      .OnComplete(this, [this] { PlayNext(); });
}

void SplashSystem::PlayNext() {
  // Must precede the increment, since Current() follows splashIndex_.
  Current().Image->Self()->SetActive(false);
  ++splashIndex_;
  FadeIn();
}

}  // namespace Zor::UI
