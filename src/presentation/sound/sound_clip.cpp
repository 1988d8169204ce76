/*
 * Reads a clip from data, either as an object with a volume or as a bare clip.
 */
#include "presentation/sound/sound_clip.h"

#include "engine/data/fields.h"

namespace Drov::inline Sound {
namespace {

struct LongForm : SoundClip {
  static void Describe(Engine::Fields<LongForm>& fields) {
    fields.Add("Sfx", &LongForm::Sfx).Add("Volume", &LongForm::Volume);
  }
};

}  // namespace

void ReadData(const Engine::DataNode& node, SoundClip& clip) {
  if (node.Value().AsObject()) {
    clip = node.As<LongForm>();
  } else {
    // Volume is not given here, so it keeps its default of 1.
    clip = {node.As<Engine::AudioClip>()};
  }
}

}  // namespace Drov::inline Sound
