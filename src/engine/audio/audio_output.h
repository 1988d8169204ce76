#pragma once

#include <memory>

#include "engine/audio/mixer/mixer.h"
#include "engine/audio/mixer/sound_card.h"

namespace Engine {

/// Where sources are heard; there is at most one, and it outlives the sources that use it. Without
/// one they keep time all the same, but no clip is read and no thread is started.
class AudioOutput {
 public:
  /// Null when the machine has no sound card.
  static std::unique_ptr<AudioOutput> OpenSoundCard();

  /// An output that is heard only by calling `Render` on its mixer.
  AudioOutput() { current_ = &mixer_; }
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  ~AudioOutput() { current_ = nullptr; }

  /// Null when there is no output.
  static Audio::Mixer* Mixer() { return current_; }

  /// Holds every sound where it is, for as long as the game does not step.
  void SetPaused(bool paused) const {
    if (soundCard_) soundCard_->SetPaused(paused);
  }

 private:
  static inline Audio::Mixer* current_ = nullptr;

  Audio::Mixer mixer_;
  std::unique_ptr<Audio::SoundCard> soundCard_;
};

}  // namespace Engine
