/*
 * Plays a second music layer whose volume is the theme's volume times a presence that climbs from
 * 0 to 1. FadeIn starts it silent, and Update realigns it with the theme while it plays.
 */
#include "enemies/bosses/final/boss_final_theme_source.h"

#include "engine/time/time.h"
#include "presentation/sound/sound_manager.h"

namespace Drov::inline Sound {

void BossFinalThemeSource::Describe(Engine::Fields<BossFinalThemeSource>& fields) {
  fields.Inherit<AudioThemeSource>()
      .Add("fadeTime", &BossFinalThemeSource::fadeTime_)
      .Action("FadeIn", &BossFinalThemeSource::FadeIn);
}

void BossFinalThemeSource::Awake() {
  themeSource_ = SoundManager::Instance()->ThemeSource();
  audioSource_->SetVolume(0);
}

void BossFinalThemeSource::FadeIn() {
  if (audioSource_->IsPlaying()) return;
  presence_ = 0;
  audioSource_->SetVolume(0);
  PlayThemeSource();
}

/// By going with the theme's volume it follows every fade and mute.
void BossFinalThemeSource::Update() {
  if (!themeSource_ || !audioSource_->IsPlaying()) return;
  audioSource_->AlignWith(*themeSource_);
  // At a fadeTime_ of 3, a frame of 0.03 seconds adds 0.01. The cap keeps the layer from
  // outgrowing the theme.
  presence_ = std::min(presence_ + Engine::Time::Delta() / fadeTime_, 1.0f);
  ChangeVolume(presence_ * themeSource_->Volume());
}

}  // namespace Drov::inline Sound
