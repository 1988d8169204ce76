/*
 * Keeps the player's options in the engine's settings and runs the game-wide pause. Setters apply
 * a value and store it, while Load applies the stored volumes and quality. Pause and Resume each
 * act in two steps, one at once and one in a short routine. Each first stops the other's pending
 * routine, so the last call wins.
 */
#include "core/settings/game_prefs.h"

#include "core/scenes/game_manager.h"
#include "core/settings/game_global_variables.h"
#include "core/time/game_time.h"
#include "core/time/tween_map.h"
#include "engine/platform/screen.h"
#include "engine/storage/settings.h"
#include "presentation/hud/popup_messenger.h"
#include "presentation/input/input_locker.h"
#include "presentation/sound/sound_manager.h"

namespace Drov {
namespace {

namespace Settings = Engine::Settings;

// Whether these routines still run is part of the state: Paused and Resuming read it to cover the
// gap before isPaused changes.
Engine::RoutineHandle pendingPause;
Engine::RoutineHandle pendingResume;

/// A damaged setting must not deafen the player.
float StoredVolume(const char* key) {
  // A missing key gives full volume. NaN is caught before the clamp, as comparisons with it fail
  // and it could slip through; a stored 1.7 becomes 1 and -0.2 becomes 0.
  const float volume = Settings::GetFloat(key, 1);
  return std::isnan(volume) ? 1 : Engine::Clamp01(volume);
}

void StoreVolume(const char* key, float volume, void (SoundManager::*apply)(float),
                 Engine::Event<float>& changed) {
  // Stored as given; the range is enforced on reading, by StoredVolume.
  Settings::SetFloat(key, volume);
  if (SoundManager* sound = SoundManager::Instance()) (sound->*apply)(volume);
  // A failed write is logged and shown to the player but goes no further: the new volume holds for
  // this run and the listeners are still told.
  try {
    Settings::Save();
  } catch (const std::exception& failure) {
    ZorLog<GamePrefs>().Error(failure.what());
    PopupMessenger::TellCannotSave();
  }
  changed.Raise(volume);
}

}  // namespace

float GamePrefs::MusicVolume() { return StoredVolume(MusicVolumeKey); }
float GamePrefs::SFXVolume() { return StoredVolume(SFXVolumeKey); }
int GamePrefs::Quality() { return Settings::GetInt(QualityKey, 0); }
int GamePrefs::Vsync() { return Settings::GetInt(VSyncKey, 0); }
bool GamePrefs::Fullscreen() { return Engine::Screen::FullScreen(); }

void GamePrefs::SetMusicVolume(float volume) {
  StoreVolume(MusicVolumeKey, volume, &SoundManager::SetMusicVolume, OnMusicVolumeChange);
}

void GamePrefs::SetSFXVolume(float volume) {
  StoreVolume(SFXVolumeKey, volume, &SoundManager::SetSFXVolume, OnSFXVolumeChange);
}

void GamePrefs::SetQuality(int level) {
  Engine::Screen::SetQualityLevel(level);
  // Stores the level the screen reports after the change, not the one asked for.
  Settings::SetInt(QualityKey, Engine::Screen::QualityLevel());
}

void GamePrefs::SetVsync(int count) {
  Engine::Screen::SetVSyncCount(count);
  Settings::SetInt(VSyncKey, Engine::Screen::VSyncCount());
}

void GamePrefs::SetFullscreen(bool fullscreen) {
  Engine::Screen::SetFullScreen(fullscreen);
  Settings::SetInt(FullScreenKey, fullscreen ? 1 : 0);
}

void GamePrefs::SetDefaults() {
  SetMusicVolume(1);
  SetSFXVolume(1);
  SetQuality(2);
  SetVsync(1);
  SetFullscreen(true);
}

void GamePrefs::Load() {
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->SetMusicVolume(MusicVolume());
    sound->SetSFXVolume(SFXVolume());
  }
  Engine::Screen::SetQualityLevel(Quality());
  LoadScreenMode();
}

void GamePrefs::LoadScreenMode() {
  Engine::Screen::SetVSyncCount(1);
  Engine::Screen::SetFullScreen(true);
}

void GamePrefs::Pause() {
  pendingResume.Stop();  // Or it would free the input under the menu, and let time run.
  if (SoundManager* sound = SoundManager::Instance()) sound->PauseAllSFX();
  InputLocker::LockInput();
  // A second call within the frame restarts the wait, so two routines never stop the clock in
  // turn.
  pendingPause.Stop();
  pendingPause = Engine::Scheduler::Run(nullptr, DoPause());
}

Engine::Routine GamePrefs::DoPause() {
  co_await Engine::NextFrame();
  Engine::Tween::KillId(TweenMap::TIME_SCALE);  // A slow motion would start the clock again.
  GameTime::SetTimeScale(0);
  GameGlobalVariables::isPaused = true;
}

void GamePrefs::Resume() {
  // A pause asked for in this same frame would otherwise stop the clock after the resume.
  pendingPause.Stop();
  GameTime::ResetTimeScale();
  if (GameManager* root = GameManager::Instance())
    pendingResume = root->StartRoutine(ResumeStatus());
}

bool GamePrefs::Resuming() { return pendingResume.IsRunning(); }

// The second test covers the frame in which a pause has been asked for but time still runs.
bool GamePrefs::Paused() { return GameGlobalVariables::isPaused || pendingPause.IsRunning(); }

Engine::Routine GamePrefs::ResumeStatus() {
  co_await Engine::EndOfFrame();
  // During a restart the game stays paused beyond this frame.
  if (!GameGlobalVariables::restarted) GameGlobalVariables::isPaused = false;
  InputLocker::UnlockInput(GameManager::Instance());
  if (SoundManager* sound = SoundManager::Instance()) sound->ResumeAllSFX();
}

}  // namespace Drov
