/*
 * Groups the clips of a room under the keys that data uses; FadeBlackScreen compares the loop and
 * the ambience with what is playing to choose what to fade.
 */
#pragma once

#include <string>

#include "engine/data/fields.h"
#include "presentation/sound/sound_clip.h"

namespace Drov::inline Sound {

/// What is heard in one room.
struct AudioRoom {
  static void Describe(Engine::Fields<AudioRoom>& fields) {
    fields.Add("Name", &AudioRoom::Name)
        .Add("IntroAudio", &AudioRoom::IntroAudio)
        .Add("LoopAudio", &AudioRoom::LoopAudio)
        .Add("EnvironmentAudio", &AudioRoom::EnvironmentAudio);
  }

  std::string Name;
  SoundClip IntroAudio;
  SoundClip LoopAudio;
  SoundClip EnvironmentAudio;
};

}  // namespace Drov::inline Sound
