/*
 * Drives the pause menu: `Show` pauses the game, hides the HUD and opens the main page, and
 * `Close` reverses this through the director. In between, `Update` reads the pause keys, while the
 * scene's controls reach the pages, sliders and sounds through the actions registered in
 * `Describe`. `ShowPage` is the one place that switches pages, so a single page is visible at a
 * time. `Hide` alone only puts the menu away; resuming the game is up to `Close`.
 */
#include "presentation/screens/pause/pause_screen.h"

#include "core/animation/zor_animator_write_defaults.h"
#include "core/scenes/shortcuts.h"
#include "core/settings/game_prefs.h"
#include "engine/platform/game_service.h"
#include "engine/ui/controls/slider.h"
#include "map/camera/camera_controller.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/input/input_manager.h"
#include "presentation/platform/platform_manager.h"
#include "presentation/screens/director/director.h"

namespace Drov::inline Screen {

void PauseScreen::Describe(Engine::Fields<PauseScreen>& fields) {
  fields.Add("pauseShowAudio", &PauseScreen::pauseShowAudio_)
      .Add("pauseHideAudio", &PauseScreen::pauseHideAudio_)
      .Add("pauseBtnPressAudio", &PauseScreen::pauseBtnPressAudio_)
      .Add("pauseBtnMoveAudio", &PauseScreen::pauseBtnMoveAudio_)
      .Add("pauseBtnSlideAudio", &PauseScreen::pauseBtnSlideAudio_)
      .Add("quitBtnPressAudio", &PauseScreen::quitBtnPressAudio_)
      .Add("quitBtnMoveAudio", &PauseScreen::quitBtnMoveAudio_)
      .Add("pauseMain", &PauseScreen::pauseMain_)
      .Add("achievementsPage", &PauseScreen::achievementsPage_)
      .Add("screens", &PauseScreen::screens_)
      .Add("pauseMoveListAnimator", &PauseScreen::pauseMoveListAnimator_)
      .Add("sliderSFX", &PauseScreen::sliderSFX_)
      .Add("sliderMusic", &PauseScreen::sliderMusic_)
      .Action("ShowMainPage", &PauseScreen::ShowMainPage)
      .Action("ShowPage", &PauseScreen::ShowPage)
      .Action("OpenGameCenter", &PauseScreen::OpenGameCenter)
      .Action("Close", &PauseScreen::Close)
      .Action("PlayMoveAudio", &PauseScreen::PlayMoveAudio)
      .Action("PlayPressAudio", &PauseScreen::PlayPressAudio)
      .Action("PlayQuitMoveAudio", &PauseScreen::PlayQuitMoveAudio)
      .Action("PlayPressQuitAudio", &PauseScreen::PlayPressQuitAudio);
}

void PauseScreen::Awake() {
  Connect(*sliderMusic_, GamePrefs::MusicVolume(), &GamePrefs::SetMusicVolume);
  Connect(*sliderSFX_, GamePrefs::SFXVolume(), &GamePrefs::SetSFXVolume);
  // The game service answers through this event, so the achievements page opens whenever it fires,
  // not directly from `OpenGameCenter`.
  Engine::GameService::OnShowAchievements.Subscribe(this, [this] { ShowPage(achievementsPage_); });
}

void PauseScreen::Connect(Engine::Slider& slider, float volume, void (*store)(float)) {
  // Set before subscribing, so that loading the stored volume neither saves it again nor plays the
  // slide sound. A volume of 0.7 puts the slider at 7, and moving it to 4 stores 0.4.
  slider.SetValue(volume * SliderModifier);
  slider.OnValueChanged.Subscribe(this, [this, store](float value) {
    store(value / SliderModifier);
    PlaySound(pauseBtnSlideAudio_);
  });
}

/// The pause itself has locked the input, so the lock is not consulted.
void PauseScreen::Update() {
  if (Engine::Time::Frame() == shownInFrame_) return;
  const PlayerInputs& actions = InputManager::Instance()->PlayerActions();
  const bool cancel = actions.Cancel.WasPressed();
  // Start closes the menu from any page. Cancel closes it only from the main page, and elsewhere
  // goes back to the main page first.
  if (actions.Start.WasPressed() || (cancel && pauseMain_->ActiveSelf())) {
    Close();
  } else if (cancel) {
    ShowMainPage();
  }
}

void PauseScreen::Show() {
  shownInFrame_ = Engine::Time::Frame();
  GamePrefs::Pause();
  Hud().HideHUDWithPriority(this);
  ShowMainPage();
  // An instant fade sets every alpha to 1 without waiting. It comes after `ShowMainPage`, which
  // has activated the screen.
  Engine::Scheduler::Run(this, CanvasFadeIn(true));
  PlaySound(pauseShowAudio_);
}

void PauseScreen::Hide() {
  PlaySound(pauseHideAudio_);
  Self()->SetActive(false);
  // Makes the first selection of the next opening silent again.
  firstTime_ = true;
}

void PauseScreen::ShowMainPage() {
  ResetMoveList();
  ShowPage(pauseMain_);
  // Needed when `Show` opens the menu; on the way back from another page the screen is active
  // already.
  Self()->SetActive(true);
}

void PauseScreen::ShowPage(Engine::Handle<Engine::Object> page) {
  // Everything is switched off before the one page goes on, so the page may itself be the main
  // page or one of `screens_`.
  pauseMain_->SetActive(false);
  for (Engine::Object* screen : screens_) screen->SetActive(false);
  page->SetActive(true);
}

void PauseScreen::OpenGameCenter() {
  if (PlatformManager::Authenticated()) return Engine::GameService::ShowAchievements();
  // The achievements are passed along as the step to follow the sign-in, rather than requested at
  // once.
  PlatformManager::AuthenticateGameCenter(this, Engine::GameService::ShowAchievements);
}

void PauseScreen::Close() {
  // Done before the overlay is hidden, while the menu is still active.
  ResetMoveList();
  GamePrefs::Resume();
  Director::HideOverlay();
  // Passes the same owner that `Show` gave when it hid the HUD.
  Hud().ShowHUD(this);
}

void PauseScreen::ResetMoveList() const {
  pauseMoveListAnimator_->WriteDefaults();
  CameraController::Instance()->StopCameraShake();
}

void PauseScreen::PlayMoveAudio() {
  // Reads the flag and clears it in one step: the first call after opening is silent, and later
  // ones play.
  if (!std::exchange(firstTime_, false)) PlaySound(pauseBtnMoveAudio_);
}

void PauseScreen::PlayPressAudio() const { PlaySound(pauseBtnPressAudio_); }
void PauseScreen::PlayQuitMoveAudio() const { PlaySound(quitBtnMoveAudio_); }
void PauseScreen::PlayPressQuitAudio() const { PlaySound(quitBtnPressAudio_); }

}  // namespace Drov::inline Screen
