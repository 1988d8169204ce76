/*
 * Shows one of two states by playing its sound and then setting its sprite. Setup looks up both
 * kinds of renderer, and the sprite renderer takes precedence over the image.
 */
#include "presentation/sprites/change_sprite_script.h"

#include "engine/ui/graphics/image.h"
#include "presentation/sound/sound_manager.h"

namespace Drov {

void SpriteAudioComponent::Describe(Engine::Fields<SpriteAudioComponent>& fields) {
  fields.Add("Sprite", &SpriteAudioComponent::Sprite).Add("Audio", &SpriteAudioComponent::Audio);
}

void ChangeSpriteScript::Describe(Engine::Fields<ChangeSpriteScript>& fields) {
  fields.Add("primaryState", &ChangeSpriteScript::primaryState_)
      .Add("secondState", &ChangeSpriteScript::secondState_);
}

void ChangeSpriteScript::Setup() {
  spriteRenderer_ = Self()->Get<Engine::SpriteRenderer>();
  imageRenderer_ = Self()->Get<Engine::Image>();
}

void ChangeSpriteScript::Show(const SpriteAudioComponent& state) {
  if (state.Audio.Sfx) {
    // Without a manager the sound is skipped, but the look still changes.
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(state.Audio);
  }
  if (spriteRenderer_) {
    spriteRenderer_->SetSprite(state.Sprite);
  } else if (imageRenderer_) {
    imageRenderer_->SetSprite(state.Sprite);
  }
}

}  // namespace Drov
