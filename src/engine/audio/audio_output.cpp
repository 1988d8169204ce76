/*
 * Opens the sound card on the output's own mixer; if that fails, the output is destroyed, which
 * clears the current mixer again.
 */
#include "engine/audio/audio_output.h"

namespace Engine {

std::unique_ptr<AudioOutput> AudioOutput::OpenSoundCard() {
  auto output = std::make_unique<AudioOutput>();
  output->soundCard_ = Audio::SoundCard::Open(output->mixer_);
  return output->soundCard_ ? std::move(output) : nullptr;
}

}  // namespace Engine
