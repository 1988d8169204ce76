/*
 * Switches the tip objects on and off. Door tips are replaced by the next `ShowTip`, while the
 * checkpoint and secret tips run on timers and shut each other out. The secret tip also turns the
 * theme down, and `showingSecret_` records that the volume still has to be brought back.
 */
#include "presentation/hud/hud_tips.h"

#include "core/entities/animator_map.h"
#include "engine/animation/animator.h"
#include "presentation/sound/sound_manager.h"

namespace Drov::inline HUD {
namespace {

// Names the pending hide, so that a newer checkpoint tip can cancel it.
constexpr char kHideCheckpointTag[] = "HideCheckpointTip";
/// Seconds by which the checkpoint tip goes before its clip ends.
constexpr float kCheckpointLead = 0.1f;

void Hide(Engine::Object* tip) {
  if (tip) tip->SetActive(false);
}

}  // namespace

void HUDTips::Describe(Engine::Fields<HUDTips>& fields) {
  fields.Add("secretFoundAudio", &HUDTips::secretFoundAudio_)
      .Add("secretTimeDelayFade", &HUDTips::secretTimeDelayFade_)
      .Add("secretThemeVolumeFade", &HUDTips::secretThemeVolumeFade_)
      .Add("checkpointTimeDelayFade", &HUDTips::checkpointTimeDelayFade_)
      .Add("checkpointTimeFade", &HUDTips::checkpointTimeFade_)
      .Add("tipEnterDoor", &HUDTips::tipEnterDoor_)
      .Add("tipInteract", &HUDTips::tipInteract_)
      .Add("tipRetry", &HUDTips::tipRetry_)
      .Add("tipKeyDoor", &HUDTips::tipKeyDoor_)
      .Add("tipClosedDoor", &HUDTips::tipClosedDoor_)
      .Add("tipSecret", &HUDTips::tipSecret_)
      .Add("tipCheckPoint", &HUDTips::tipCheckPoint_)
      .Add("tipUnlock", &HUDTips::tipUnlock_)
      .Add("tipPlay", &HUDTips::tipPlay_);
}

// Only the door tips make way first; an interact or play tip that is up already stays beside the
// new one.
void HUDTips::ShowTip(Tips tip) {
  HideDoorTips();
  const std::pair<Tips, Engine::Object*> objects[] = {{Tips::ENTER_DOOR, tipEnterDoor_},
                                                      {Tips::KEY_DOOR, tipKeyDoor_},
                                                      {Tips::CLOSED_DOOR, tipClosedDoor_},
                                                      {Tips::INTERACT, tipInteract_},
                                                      {Tips::PLAY, tipPlay_}};
  for (const auto& [kind, object] : objects) {
    if (kind == tip) object->SetActive(true);
  }
}

void HUDTips::HideDoorTips() {
  for (const Tip& tip : {tipEnterDoor_, tipKeyDoor_, tipClosedDoor_}) Hide(tip);
}

void HUDTips::HideInteractTip() { Hide(tipInteract_); }
void HUDTips::HidePlayTip() { Hide(tipPlay_); }
void HUDTips::HideUnlockTip() { Hide(tipUnlock_); }
void HUDTips::HideCheckPointTip() { Hide(tipCheckPoint_); }

void HUDTips::ShowCheckPointTip() {
  // Goes through the full hide, not just the object, so that the theme's volume returns as well.
  HideSecretTip();
  tipCheckPoint_->SetActive(true);
  auto* animator = tipCheckPoint_->Child(0)->Get<Engine::Animator>();
  animator->Play(Engine::LowerCaseName(AnimatorMap::Bool::CHECKPOINT_SAVED));

  // Without this, the timer of an earlier checkpoint would cut the new tip short.
  CancelInvoke(kHideCheckpointTag);
  // With a fade of 1 second and a delay of 2, the tip goes after 2.9 seconds.
  Invoke([this] { HideCheckPointTip(); },
         checkpointTimeFade_ + checkpointTimeDelayFade_ - kCheckpointLead, kHideCheckpointTag);
}

void HUDTips::ShowSecretTip() {
  SoundManager* sound = SoundManager::Instance();
  sound->PlaySound(secretFoundAudio_);
  // The checkpoint's timer is left running; if it fires later, it hides an object that is hidden
  // already.
  HideCheckPointTip();
  tipSecret_->SetActive(true);
  Invoke([this] { HideSecretTip(); }, secretTimeDelayFade_);
  sound->ChangeThemeVolume(0, secretThemeVolumeFade_);
  showingSecret_ = true;
}

void HUDTips::HideSecretTip() {
  // The timer, a checkpoint and `HideAllTips` can all end up here. Only the first call after a
  // show passes, so the others leave the music alone.
  if (!std::exchange(showingSecret_, false)) return;
  Hide(tipSecret_);
  SoundManager* sound = SoundManager::Instance();
  // Back to the volume that belongs to the theme's clip, over the same time in which it was turned
  // down.
  sound->ChangeThemeVolume(sound->ThemeClipVolume(), secretThemeVolumeFade_);
}

void HUDTips::HideAllTips() {
  HideCheckPointTip();
  HideDoorTips();
  HideInteractTip();
  HideSecretTip();
}

}  // namespace Drov::inline HUD
