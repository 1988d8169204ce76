/*
 * Carries the intro from its first frame to the hand-over to the world map. Start locks the input,
 * begins the background load and plays the music; after that, events in the animation clips call
 * the public methods. LoadMap lets the world map activate, and the map's load event brings up the
 * start button. Interact sets off the closing animation and the map's music, and OnAnimationEnd
 * frees the input, hides the intro and raises the completion event.
 */
#include "core/startup/intro_animation_handler.h"

#include "core/save/game_save.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/scene_field.h"
#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "core/settings/game_prefs.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "map/camera/camera_controller.h"
#include "map/level/map_controller.h"
#include "map/world/world_map_properties.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/input/input_locker.h"
#include "presentation/input/input_manager.h"
#include "presentation/platform/platform_manager.h"

namespace Drov {
namespace {

using Engine::Animator;
using Engine::AudioSource;
using Globals = GameGlobalVariables;

constexpr float kWakeUpDelay = 0.5f;
constexpr float kActivationDelay = 0.5f;
constexpr float kMusicFadeSeconds = 0.8f;

}  // namespace

void IntroAnimationHandler::Describe(Engine::Fields<IntroAnimationHandler>& fields) {
  using Self = IntroAnimationHandler;
  fields.Add("shakeProperties", &Self::shakeProperties_)
      .Add("startButton", &Self::startButton_)
      .Add("loadingText", &Self::loadingText_)
      .Add("startAudio", &Self::startAudio_)
      .Add("music", &Self::music_)
      .Add("camera", &Self::camera_)
      .Action("ShowLoadingText", &Self::ShowLoadingText)
      .Action("Shake", &Self::Shake)
      .Action("LoadMap", &Self::LoadMap)
      .Action("OnAnimationEnd", &Self::OnAnimationEnd)
      .Action("Interact", &Self::Interact);
}

void IntroAnimationHandler::OnEnable() {
  // Subscribed before Start begins the load, so neither event can come too early to be heard.
  MapController::OnLoadFinish.Subscribe(this, &IntroAnimationHandler::ShowButton);
  // The world map's HUD would show over the intro. Unlocking the input brings it back.
  MapController::OnPlayerSpawn.Subscribe(this, [this] { Hud().HideHUDWithPriority(this); });
}

void IntroAnimationHandler::OnDisable() {
  Globals::playingIntroAnim = false;  // Also when another scene cuts it short.
  MapController::OnLoadFinish.Unsubscribe(this);
  MapController::OnPlayerSpawn.Unsubscribe(this);
  // Still subscribed here if the intro is cut short while the button waits.
  InputManager::OnCompleteTouch.Unsubscribe(this);
}

void IntroAnimationHandler::Start() {
  // The lock is taken in this object's name, and OnAnimationEnd must release it with the same one.
  InputLocker::LockInputWithPriority(this, false);
  // Additive, so the intro stays on screen while the map loads beside it.
  loadMainAsyncOperation_ =
      Engine::Scenes::LoadInBackground(SceneMap::WORLD_MAP, Engine::Scenes::Mode::Additive);
  // Sets the stored volumes before the music plays. Inactive children are included, as they may
  // sound later; the music source takes the music volume and the others the effects volume.
  for (AudioSource* source : Self()->GetAllInChildren<AudioSource>(Engine::Include::Inactive)) {
    source->SetVolume(source == music_.Get() ? GamePrefs::MusicVolume() : GamePrefs::SFXVolume());
  }
  music_->Play();
  Engine::Scheduler::Run(this, WakeUp());
  Globals::playingIntroAnim = Globals::loading = true;
}

Engine::Routine IntroAnimationHandler::WakeUp() {
  co_await Engine::Seconds(kWakeUpDelay);
  Self()->Get<Animator>()->SetBool("awake", true);
  loadingText_->SetActive(true);
}

void IntroAnimationHandler::ShowLoadingText() {
  // WakeUp only activates the object; the canvas is switched on separately, at the moment the clip
  // chooses.
  loadingText_->Get<Engine::Canvas>()->SetEnabled(true);
}

void IntroAnimationHandler::Shake() {
  if (camera_) CameraController::Shake(camera_->Self(), shakeProperties_);
}

void IntroAnimationHandler::LoadMap() {
  // The world map's GameManager sets the time scale as it wakes. On the real clock the animation
  // keeps its pace whatever that scale is.
  Self()->Get<Animator>()->SetClock(Engine::Clock::Real);
  StartRoutine(AllowWorldMap());
}

Engine::Routine IntroAnimationHandler::AllowWorldMap() {
  co_await Engine::Seconds(kActivationDelay);
  // The world map's load is held until this call, so the map cannot wake in the middle of the
  // opening.
  loadMainAsyncOperation_->AllowActivation();
}

void IntroAnimationHandler::ShowButton() {
  loadingText_->SetActive(false);
  startButton_->SetActive(true);
  waitingForInput_ = true;
  InputManager::OnCompleteTouch.Subscribe(this, &IntroAnimationHandler::Interact);
}

void IntroAnimationHandler::Interact() {
  // One tap on the button can arrive both as its action and as a completed touch. The flag lets
  // the first through and drops the second, along with calls made before the button is shown.
  if (!std::exchange(waitingForInput_, false)) return;
  PlaySound(startAudio_);
  startButton_->SetActive(false);
  Self()->Get<Animator>()->SetBool("active", true);
  // The intro's music fades out over 0.8 seconds while the world map's theme starts.
  Engine::Tween::Property(music_.Get(), &AudioSource::Volume, &AudioSource::SetVolume, 0,
                          kMusicFadeSeconds);
  // Relies on the world map being loaded, which holds because waitingForInput_ is set only after
  // its load event.
  const WorldMapProperties& world = *GameManager::Instance()->WorldMap();
  world.PlayWorldMapTheme(true);
  world.PlayWorldmapAmbience();
  InputManager::OnCompleteTouch.Unsubscribe(this);
  if (GameSave::CurrentGame().Map.empty()) Hud().ShowTip(Tips::PLAY);
}

void IntroAnimationHandler::OnAnimationEnd() {
  Globals::playingIntroAnim = Globals::loading = false;
  InputLocker::UnlockInput(this);
  Self()->SetActive(false);
  if (camera_) camera_->Self()->SetActive(false);
  PlatformManager::AuthenticateGameCenter();
  // The event is static, so it can be raised after this object is switched off; listeners find the
  // intro hidden and its input lock released.
  OnIntroAnimationComplete.Raise();
}

}  // namespace Drov
