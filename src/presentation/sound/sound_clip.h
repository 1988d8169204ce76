#pragma once

#include "engine/audio/audio_clip.h"

namespace Drov::inline Sound {

/// A clip and how loud it is meant to be.
/// In data: `"effects/hit"`, `{"Sfx": "effects/hit", "Volume": 0.5}`, or null.
struct SoundClip {
  Engine::AudioClip Sfx;
  float Volume = 1;
};

void ReadData(const Engine::DataNode& node, SoundClip& clip);

}  // namespace Drov::inline Sound
