#pragma once

#include "engine/base/event.h"
#include "engine/time/scheduler.h"

namespace Drov::inline Utils {

/// The player's stored options, and the game-wide pause.
class GamePrefs {
 public:
  static constexpr char MusicVolumeKey[] = "MusicVolume";
  static constexpr char SFXVolumeKey[] = "SFXVolume";
  static constexpr char QualityKey[] = "Quality";
  static constexpr char VSyncKey[] = "Vsync";
  static constexpr char FullScreenKey[] = "FullScreen";
  static constexpr char FirstRun[] = "FirstRun";

  /// Each gives the new volume.
  using OnMusicVolumeChangeAction = Engine::Event<float>;
  using OnSFXVolumeChangeAction = Engine::Event<float>;
  static inline OnMusicVolumeChangeAction OnMusicVolumeChange;
  static inline OnSFXVolumeChangeAction OnSFXVolumeChange;

  /// From 0 to 1. Setting a volume writes the stored settings to the device; no other setter does.
  static float MusicVolume();
  static void SetMusicVolume(float volume);
  static float SFXVolume();
  static void SetSFXVolume(float volume);

  static int Quality();
  static void SetQuality(int level);
  static int Vsync();
  static void SetVsync(int count);
  /// The screen's present mode, not the stored one.
  static bool Fullscreen();
  static void SetFullscreen(bool fullscreen);

  static void SetDefaults();
  static void Load();
  /// The screen part of `Load`: vertical sync and full screen on, whatever is stored. Also run
  /// before the window opens, so that it opens as the game will keep it.
  static void LoadScreenMode();

  /// Locks input and pauses the effects at once; time stops one frame later.
  static void Pause();
  /// Restarts time at once, also cancelling a pause that has not stopped it yet; input and
  /// effects follow at the end of the frame.
  static void Resume();
  /// Between a resume and the end of its frame, while the game still counts as paused.
  static bool Resuming();
  /// From the pause on, and while a scene or a restart loads.
  static bool Paused();

 private:
  static Engine::Routine DoPause();
  static Engine::Routine ResumeStatus();
};

}  // namespace Drov::inline Utils
