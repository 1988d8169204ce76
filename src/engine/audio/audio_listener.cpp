/*
 * Keeps the enabled listeners in the order in which they were enabled and hears from the last, so
 * disabling that one hands over to the one before it.
 */
#include "engine/audio/audio_listener.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace Engine {
namespace {

std::vector<const AudioListener*> enabledListeners;

}  // namespace

void AudioListener::Describe(Fields<AudioListener>& fields) {
  fields.Add("followsCamera", &AudioListener::followsCamera_);
}

Vec2 AudioListener::Position() {
  if (enabledListeners.empty()) return {};
  const AudioListener& listener = *enabledListeners.back();
  // Without a main camera, a listener that follows it falls back on its own object.
  const Camera* camera = listener.followsCamera_ ? Camera::Main() : nullptr;
  return (camera ? camera->Self() : listener.Self())->Position();
}

void AudioListener::OnEnable() { enabledListeners.push_back(this); }

void AudioListener::OnDisable() { std::erase(enabledListeners, this); }

}  // namespace Engine
