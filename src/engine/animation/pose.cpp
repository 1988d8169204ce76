/*
 * Binds each channel to its property once and then writes the playing clip's values there. Begin
 * picks the tracks and, for a blend, stores the present values, from which each Show mixes towards
 * the clip; a channel without a track goes to its rest value and is then skipped. Bindings keep
 * the order of the channels, because their index is what TrackOf looks up.
 */
#include "engine/animation/pose.h"

#include <fmt/format.h>

#include "engine/scene/object.h"

namespace Engine {

Pose::Pose(Object& root, const std::vector<Channel>& channels) {
  bindings_.reserve(channels.size());
  for (const Channel& channel : channels) {
    Object* object = root.Find(channel.path);
    Component* component = object && channel.component ? object->Get(*channel.component) : nullptr;
    if (!object || (channel.component && !component)) {
      throw DataError(
          fmt::format("\"{}\" has nothing for the track \"{}\"", root.Path(), channel.name));
    }
    void* target = component ? channel.component->self(component) : object;
    bindings_.push_back({channel.property, object, target, channel.property->get(target)});
  }
}

void Pose::Begin(const Clip& clip, float blend) {
  blend_ = blend;
  blended_ = 0;
  for (std::size_t channel = 0; channel < bindings_.size(); ++channel) {
    Binding& binding = bindings_[channel];
    binding.track = clip.TrackOf(channel);
    binding.shownKey = kNoKey;
    if (binding.track) binding.atRest = false;
    if (blend > 0 && binding.owner && Blends(binding.rest)) {
      // Read from the property itself, so a blend that is cut short goes on from what is shown.
      binding.blendFrom = binding.property->get(binding.target);
    }
  }
}

void Pose::Show(float time, float delta) {
  blended_ += delta;
  // 0.1 seconds into a blend of 0.4 gives 0.25; a blend of 0 gives 1 at once.
  const float weight = blended_ < blend_ ? blended_ / blend_ : 1;
  for (Binding& binding : bindings_) {
    if (!binding.atRest && binding.owner) Show(binding, time, weight);
  }
}

void Pose::Rest() {
  Begin(Clip{}, 0);
  Show(0, 0);
}

void Pose::Show(Binding& binding, float time, float weight) {
  const Track* track = binding.track;
  if (Blends(binding.rest)) {
    FieldTable::Value value = track ? track->Sample(time) : binding.rest;
    if (track && track->relative) value = Mix(value, 1, binding.rest, 1);
    if (weight < 1) value = Mix(binding.blendFrom, 1 - weight, value, weight);
    binding.atRest = !track && weight == 1;
    binding.property->set(binding.target, value);
  } else if (!track) {
    binding.atRest = true;
    binding.property->set(binding.target, binding.rest);
  } else if (const std::size_t key = track->KeyAt(time); key != binding.shownKey) {
    // Remembered so that a key's value is set once, and not again at each step until the next key.
    binding.shownKey = key;
    binding.property->set(binding.target, track->keys[key].value);
  }
}

}  // namespace Engine
