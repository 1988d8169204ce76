/*
 * Plays the opening banner with its particles, clip and sound while input is locked and the HUD
 * hidden. Show takes the lock and the HUD in the name of this screen, and Hide gives both back
 * under the same owner. The banner is ended through the Director, by an action on the screen or on
 * GoAnimationScript.
 */
#include "presentation/screens/transitions/go_screen.h"

#include "engine/animation/animator.h"
#include "engine/render/effects/particle_system.h"
#include "map/level/map_controller.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/input/input_locker.h"
#include "presentation/screens/director/director.h"
#include "presentation/sound/sound_manager.h"
#include "turn/grid/interactions_manager.h"

namespace Drov {
namespace {

// Both fades run under this tag, so Show can stop either.
constexpr char kFadeTag[] = "Go";

}  // namespace

void GoScreen::Describe(Engine::Fields<GoScreen>& fields) {
  fields.Add("animator", &GoScreen::animator_)
      .Add("particle", &GoScreen::particle_)
      .Add("audio", &GoScreen::audio_)
      .Action("HideOverlay", &GoScreen::HideOverlay);
}

void GoScreen::Show() {
  InputLocker::LockInputWithPriority(this, true);
  // A fade-out left from the last Hide would work against the new fade-in.
  Engine::Scheduler::Kill(kFadeTag);
  Self()->SetActive(true);
  Engine::Scheduler::Run(this, CanvasFadeIn(false), kFadeTag);
  particle_->Play();
  animator_->Play(animator_->CurrentState());
  SoundManager::Instance()->Unmute();
  SoundManager::Instance()->PlaySound(audio_);
  HUDController::Instance()->HideHUDWithPriority(this);
}

void GoScreen::Hide() {
  // Control goes back to the player before the banner starts to fade out.
  MapController::Instance()->ReleasePlayer();
  InputLocker::UnlockInput(this);
  HUDController::Instance()->ShowHUD(this);
  InteractionsManager::Instance()->UpdateInteractionTriggers();
  Engine::Scheduler::Run(this, CanvasFadeOut(), kFadeTag);
}

void GoScreen::HideOverlay() { Director::HideOverlay(); }

void GoAnimationScript::Describe(Engine::Fields<GoAnimationScript>& fields) {
  fields.Action("Hide", &GoAnimationScript::Hide);
}

void GoAnimationScript::Hide() { Director::HideOverlay(); }

}  // namespace Drov
