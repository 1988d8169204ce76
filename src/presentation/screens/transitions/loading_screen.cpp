/*
 * Shows the loading cover with a one-shot sound, and keeps its object alive across scene loads.
 */
#include "presentation/screens/transitions/loading_screen.h"

#include "core/settings/game_prefs.h"

namespace Drov {

void LoadingScreen::Describe(Engine::Fields<LoadingScreen>& fields) {
  fields.Add("playAudioSource", &LoadingScreen::playAudioSource_);
}

void LoadingScreen::Awake() {
  Singleton::Awake();
  canvas_ = Self()->Get<Engine::Canvas>();
  child_ = Self()->Child(0);
  Self()->SurviveSceneLoads();
}

void LoadingScreen::Show() {
  child_->SetActive(true);
  canvas_->SetEnabled(true);
  if (playAudioSource_) {
    // A source volume of 0.8 and an effects volume of 0.5 play the clip at 0.4.
    playAudioSource_->PlayOneShot(playAudioSource_->Clip(),
                                  playAudioSource_->Volume() * GamePrefs::SFXVolume());
  }
}

}  // namespace Drov
