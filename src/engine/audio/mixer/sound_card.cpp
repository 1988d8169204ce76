/*
 * Opens the default SDL output and has its audio thread pull frames from the mixer through a
 * callback. The mixer must outlive the card, since SDL keeps its address.
 */
#include "engine/audio/mixer/sound_card.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/audio/mixer/mixer.h"
#include "engine/base/log.h"

namespace Engine::Audio {
namespace {

/// About 12 ms: less than a step, so a sound starts with its picture.
constexpr int kBufferFrames = 512;

void Fill(void* mixer, Uint8* bytes, int size) {
  // SDL counts bytes and a frame is two floats, so 4096 bytes are 512 frames.
  static_cast<Mixer*>(mixer)->Render({reinterpret_cast<Frame*>(bytes), size / sizeof(Frame)});
}

}  // namespace

std::unique_ptr<SoundCard> SoundCard::Open(Mixer& mixer) {
  const SDL_AudioSpec format{.freq = kMixRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = kBufferFrames,
                             .callback = Fill,
                             .userdata = &mixer};
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // With no changes allowed, SDL converts where the hardware differs, so Fill can rely on this
  // exact format.
  const auto device = started ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
  if (device == 0) {
    Log::Warning(fmt::format("Going on without sound: {}", SDL_GetError()));
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // SDL opens devices paused; the callbacks begin here.
  SDL_PauseAudioDevice(device, 0);
  return std::make_unique<SoundCard>(device);
}

void SoundCard::SetPaused(bool paused) const { SDL_PauseAudioDevice(device_, paused); }

SoundCard::~SoundCard() {
  // Closing ends the callbacks, so the mixer may be destroyed afterwards.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace Engine::Audio
