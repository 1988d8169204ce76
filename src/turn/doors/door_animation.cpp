/*
 * Swings a gate open or shut with a single clip, played forwards or backwards, and plays the
 * matching sounds. The source of the opening sound is remembered, so that closing the gate or
 * walking through it can cut that sound off.
 */
#include "turn/doors/door_animation.h"

#include "core/scenes/shortcuts.h"
#include "engine/animation/animator.h"
#include "map/level/map_controller.h"
#include "presentation/sound/effect_sound_source.h"

namespace Drov::inline Element {

void DoorAnimation::Describe(Engine::Fields<DoorAnimation>& fields) {
  fields.Add("objAnimation", &DoorAnimation::objAnimation_)
      .Add("animator", &DoorAnimation::animator_)
      .Add("audioDoorClip", &DoorAnimation::audioDoorClip_)
      .Add("doorTransitionSFXClip", &DoorAnimation::doorTransitionSFXClip_)
      .Add("doorCloseSFXClip", &DoorAnimation::doorCloseSFXClip_);
}

void DoorAnimation::Play() {
  PlaySound();
  PlayAnimation(1);
}

void DoorAnimation::PlayBackwards() {
  StopOpeningSound();
  PlayRandomSound(doorCloseSFXClip_);
  PlayAnimation(-1);
}

void DoorAnimation::PlayTransitionDoor() {
  StopOpeningSound();
  PlayRandomSound(doorTransitionSFXClip_);
}

void DoorAnimation::PlaySound() {
  // Doors stay silent while the room is being entered.
  if (!Level().EnteringRoom()) lastDoorSFXClip_ = PlayRandomSound(audioDoorClip_);
}

/// The source is pooled: by now it may be playing something else.
void DoorAnimation::StopOpeningSound() {
  EffectSoundSource* source = std::exchange(lastDoorSFXClip_, nullptr);
  if (source && std::ranges::count(audioDoorClip_, source->AudioSrc()->Clip(), &SoundClip::Sfx)) {
    source->StopSound();
  }
}

void DoorAnimation::PlayAnimation(float direction) {
  // Without an animator or object the gate just does not move; the callers have already played
  // their sounds.
  if (!animator_ || !animator_->IsInitialized() || !objAnimation_) return;
  const std::string& clip = objAnimation_->Name();
  animator_->SetFloat(ANIMATION_DIRECTION, direction);
  const bool underWay = animator_->CurrentState() == clip;
  // A clip under way goes on from its current point, so a gate turned round at 0.4 shuts from 0.4.
  // The clamp brings a time that has run past the end, such as 1.7, back to 1.
  animator_->Play(clip, underWay ? Engine::Clamp01(animator_->NormalizedTime()) : 0);
}

}  // namespace Drov::inline Element
