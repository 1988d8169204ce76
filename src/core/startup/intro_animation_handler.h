#pragma once

#include <memory>

#include "core/framework/base_component.h"
#include "engine/base/event.h"
#include "map/camera/camera_properties.h"
#include "presentation/sound/sound_clip.h"

namespace Engine {
class AudioSource;
class Camera;
class SceneLoad;
}  // namespace Engine

namespace Drov {

/// Plays the opening while the world map loads behind it, offers the start button once it has,
/// and hands over. The clips of its object's animator set the pace.
class IntroAnimationHandler : public BaseComponent {
 public:
  static inline Engine::Event<> OnIntroAnimationComplete;

  static void Describe(Engine::Fields<IntroAnimationHandler>& fields);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // Events of the clips

  void ShowLoadingText();
  void Shake();
  /// Lets the world map wake, half a second later.
  void LoadMap();
  void OnAnimationEnd();

 private:
  Engine::Routine WakeUp();
  Engine::Routine AllowWorldMap();
  void ShowButton();
  /// The start button, or a tap anywhere.
  void Interact();

  CameraProperties shakeProperties_{CameraShakeMap::Intensity::Strong,
                                    CameraShakeMap::Duration::Short,
                                    CameraShakeMap::Intensity::Mild};
  Engine::Handle<Engine::Object> startButton_, loadingText_;
  SoundClip startAudio_;
  /// The intro's own: there is no sound manager before the world map.
  Engine::Handle<Engine::AudioSource> music_;
  Engine::Handle<Engine::Camera> camera_;

  bool waitingForInput_ = false;
  std::shared_ptr<Engine::SceneLoad> loadMainAsyncOperation_;
};

/// Marks the intro's scene.
class IntroScript : public BaseComponent {};

}  // namespace Drov
