#pragma once

#include "presentation/screens/director/screen_behaviour.h"
#include "presentation/sound/sound_clip.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Drov::inline Screen {

/// The banner that opens a level, and holds the hero until its clip ends.
class GoScreen : public ScreenBehaviour {
 public:
  static void Describe(Engine::Fields<GoScreen>& fields);

  void Show() override;
  void Hide() override;
  void HideOverlay();

 private:
  Engine::Handle<Engine::Animator> animator_;
  Engine::Handle<Engine::ParticleSystem> particle_;
  SoundClip audio_;
};

/// Lets the banner's clip end the banner.
class GoAnimationScript : public BaseComponent {
 public:
  static void Describe(Engine::Fields<GoAnimationScript>& fields);

  void Hide();
};

}  // namespace Drov::inline Screen
