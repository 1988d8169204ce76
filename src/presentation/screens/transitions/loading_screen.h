#pragma once

#include "core/framework/singleton.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"

namespace Drov::inline Screen {

/// Covers the change from the world map to a level, so it lives across scenes.
class LoadingScreen : public Singleton<LoadingScreen> {
 public:
  static void Describe(Engine::Fields<LoadingScreen>& fields);

  void Awake() override;

  void Show();
  void Hide() { child_->SetActive(false); }

 private:
  Engine::Handle<Engine::AudioSource> playAudioSource_;
  Engine::Handle<Engine::Object> child_;
  Engine::Handle<Engine::Canvas> canvas_;
};

}  // namespace Drov::inline Screen
