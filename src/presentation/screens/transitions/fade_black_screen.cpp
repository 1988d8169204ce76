/*
 * Fades the screen to black and back around a change of room. Show starts the first fade, whose
 * completion calls FadeBack, and the end of the second fade hides the overlay through the
 * Director. Durations and delay come from MapController, so picture and sound keep the same pace.
 */
#include "presentation/screens/transitions/fade_black_screen.h"

#include "core/time/tween_map.h"
#include "core/utils/utils_functions.h"
#include "map/level/map_controller.h"
#include "presentation/screens/director/director.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/sound/sound_map_manager.h"

namespace Drov {

using Engine::Tween;

void FadeBlackScreen::Describe(Engine::Fields<FadeBlackScreen>& fields) {
  fields.Add("easeFade", &FadeBlackScreen::easeFade_);
}

void FadeBlackScreen::Show() {
  Self()->SetActive(true);
  // Starts from clear black, whatever alpha the last run ended with.
  blackScreen_->SetColor(Engine::kBlack.WithAlpha(0));
  Tween::Fade(blackScreen_, 1, MapController::Instance()->TimeTransition())
      .SetEase(easeFade_)
      .OnComplete(this, [this] { FadeBack(); });
  FadeOutChangingSounds();
}

void FadeBlackScreen::Hide() {
  Tween::KillTarget(blackScreen_);  // A restart hides it in the middle of its fades.
  Self()->SetActive(false);
}

void FadeBlackScreen::FadeOutChangingSounds() {
  const MapController& map = *MapController::Instance();
  const SoundMapManager* table = map.SoundMapManager();
  const std::optional<AudioRoom> next = table ? table->GetAudio(map.RoomLevel()) : std::nullopt;
  // Without a sound table, or an entry for the room level, both sources play on.
  if (!next) return;

  const SoundManager& sound = *SoundManager::Instance();
  const Engine::AudioClip loop = next->LoopAudio.Sfx;
  // The theme fades only if the next loop differs from both the playing theme and the current
  // room's loop. Two rooms that share a loop therefore keep it running across the change.
  if (loop != sound.GetTheme() && loop != map.CurrentAudioRoom().LoopAudio.Sfx) {
    UtilsFunctions::FadeOut(sound.ThemeSource(), map.TimeTransition(), 0);
  }
  if (next->EnvironmentAudio.Sfx != sound.GetEnvionmental()) {
    UtilsFunctions::FadeOut(sound.EnvironmentalSource(), map.TimeTransition(), 0);
  }
}

void FadeBlackScreen::FadeBack() {
  MapController& map = *MapController::Instance();
  // Called at the end of the first fade, while the screen is fully black.
  map.StartBackTransition();
  Tween::Fade(blackScreen_, 0, map.TimeTransition())
      .SetEase(easeFade_)
      .SetDelay(map.TimeDelay())
      .SetId(TweenMap::BLACK_SCREEN)
      .OnComplete(this, Director::HideOverlay);

  const SoundManager& sound = *SoundManager::Instance();
  for (Engine::AudioSource* source : {sound.ThemeSource(), sound.EnvironmentalSource()}) {
    UtilsFunctions::FadeIn(source, map.TimeTransition(), map.TimeDelay() + map.TimeTransition());
  }
}

}  // namespace Drov
