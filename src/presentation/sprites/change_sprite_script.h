#pragma once

#include "engine/render/sprite_renderer.h"
#include "presentation/sound/sound_clip.h"

namespace Engine {
class Image;
}

namespace Drov {

struct SpriteAudioComponent {
  static void Describe(Engine::Fields<SpriteAudioComponent>& fields);

  Engine::Sprite Sprite;
  SoundClip Audio;
};

/// Switches its object's sprite, or else its image, between two looks, each with a sound.
class ChangeSpriteScript : public Engine::Component {
 public:
  static void Describe(Engine::Fields<ChangeSpriteScript>& fields);

  /// Finds the renderer; until then a state only plays its sound.
  void Setup();
  void SetState(bool primary) { Show(primary ? primaryState_ : secondState_); }
  void SetPrimaryState() { SetState(true); }
  void SetSecondState() { SetState(false); }
  Engine::SpriteRenderer* GetSpriteRenderer() const { return spriteRenderer_; }

 private:
  void Show(const SpriteAudioComponent& state);

  SpriteAudioComponent primaryState_;
  SpriteAudioComponent secondState_;
  Engine::Handle<Engine::SpriteRenderer> spriteRenderer_;
  Engine::Handle<Engine::Image> imageRenderer_;
};

}  // namespace Drov
