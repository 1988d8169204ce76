#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/mixer/frame.h"

namespace Engine::Audio {

/// One reading position in a sound. It keeps the sound's data alive.
class SoundReader {
 public:
  virtual ~SoundReader() = default;

  /// Returns how many frames were written: 0 only at the end.
  virtual std::size_t Read(std::span<Frame> out) = 0;
  virtual void Seek(std::int64_t frame) = 0;
};

/// Samples that never change, so any number of voices can share them. Copies are cheap.
class Sound {
 public:
  Sound(std::vector<Frame> frames, int rate);

  /// Decodes an Ogg Vorbis file whole, for short sounds that overlap.
  /// Throws std::runtime_error when the bytes are no such file.
  static Sound Decoded(std::string ogg);
  /// Keeps an Ogg Vorbis file compressed and decodes it while it plays. Throws as Decoded does.
  static Sound Streamed(std::string ogg);

  std::unique_ptr<SoundReader> Open() const;
  int Rate() const { return rate_; }

 private:
  Sound() = default;

  std::shared_ptr<const std::vector<Frame>> frames_;
  std::shared_ptr<const std::string> ogg_;
  int rate_ = kMixRate;
};

}  // namespace Engine::Audio
