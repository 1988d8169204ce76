#include "engine/audio/audio_listener.h"

#include "engine/scene/object.h"

namespace Engine {
namespace {

std::vector<const AudioListener*> enabledListeners;

}  // namespace

Vec2 AudioListener::Position() {
  return enabledListeners.empty() ? Vec2{} : enabledListeners.back()->Self()->Position();
}

void AudioListener::OnEnable() { enabledListeners.push_back(this); }

void AudioListener::OnDisable() { std::erase(enabledListeners, this); }

}  // namespace Engine
