#include "engine/engine_components.h"

#include "engine/audio/audio_filters.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace Engine {

void RegisterEngineComponents() {
  ComponentTable::Add<AudioListener>("AudioListener");
  ComponentTable::Add<AudioSource>("AudioSource");
  ComponentTable::Add<ChorusFilter>("ChorusFilter");
  ComponentTable::Add<DistortionFilter>("DistortionFilter");
  ComponentTable::Add<EchoFilter>("EchoFilter");
  ComponentTable::Add<HighPassFilter>("HighPassFilter");
  ComponentTable::Add<LowPassFilter>("LowPassFilter");
  ComponentTable::Add<ReverbFilter>("ReverbFilter");
}

}  // namespace Engine
