/*
 * Fades volumes with delayed tweens, hands single sprites to the shared list fade, and offers two
 * routines that wait for real time or for frame ends before they act.
 */
#include "core/settings/game_prefs.h"
#include "core/utils/utils_functions.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/tween.h"
#include "engine/ui/controls/event_system.h"

namespace Drov::inline Utils {
namespace {

using Engine::AudioSource;

void FadeVolume(AudioSource* source, float volume, float seconds, float delay) {
  if (!source) return;
  Engine::Tween::Property(source, &AudioSource::Volume, &AudioSource::SetVolume, volume, seconds)
      .SetDelay(delay);
}

}  // namespace

void UtilsFunctions::FadeSprite(Engine::SpriteRenderer* sprite, float speed, int caller) {
  // Going through the list version gives the same tag, so a caller's single fade and list fade
  // replace each other.
  FadeSprites(std::array{sprite}, speed, caller);
}

void UtilsFunctions::FadeOut(AudioSource* source, float timeFade, float timeDelay) {
  FadeVolume(source, 0, timeFade, timeDelay);
}

void UtilsFunctions::FadeIn(AudioSource* source, float timeFade, float timeDelay) {
  // The stored volume is read now, so a change of the setting during the delay or the fade is not
  // followed.
  FadeVolume(source, GamePrefs::MusicVolume(), timeFade, timeDelay);
}

Engine::Routine UtilsFunctions::RealTimeInvoke(float delay, std::function<void()> Method) {
  if (delay > 0) co_await Engine::RealSeconds(delay);
  Method();
}

Engine::Routine UtilsFunctions::SetFocus(Engine::Handle<Engine::Object> focus) {
  Engine::EventSystem::SetSelected(nullptr);
  // The first wait ends with the current frame, the second with the next one.
  co_await Engine::EndOfFrame();
  co_await Engine::EndOfFrame();
  Engine::EventSystem::SetSelected(focus);
}

}  // namespace Drov::inline Utils
