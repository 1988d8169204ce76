/*
 * Starts a looping sound with its own pitch and distances when the object starts.
 */
#include "presentation/sound/object_sound.h"

#include "presentation/sound/sound_manager.h"

namespace Drov::inline Sound {

void ObjectSound::Describe(Engine::Fields<ObjectSound>& fields) {
  fields.Add("pitch", &ObjectSound::pitch_)
      .Add("minDistance", &ObjectSound::minDistance_)
      .Add("maxDistance", &ObjectSound::maxDistance_)
      .Add("sound", &ObjectSound::sound_);
}

void ObjectSound::Start() {
  const SoundOptions options{pitch_, minDistance_, maxDistance_};
  if (auto* source = SoundManager::Instance()->PlayAndLoopSpecificSound(sound_, options)) {
    // The position is set once, so the sound stays here if the object moves on. No source means
    // nothing to place.
    source->Self()->SetPosition(Self()->Position());
  }
}

}  // namespace Drov::inline Sound
