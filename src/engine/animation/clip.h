#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/ease.h"

namespace Engine {

/// One animated property of one object, written "path:property" or "path:Component.property".
struct Channel {
  static Channel Parse(std::string_view name, const DataNode& place);

  std::string name;
  std::string path;
  /// Null for a property of the object itself.
  const ComponentType* component = nullptr;
  const FieldTable::Property* property = nullptr;
};

/// The key frames of one channel.
struct Track {
  struct Key {
    float time = 0;
    FieldTable::Value value;
    /// How the value travels here from the key before.
    Ease ease = Ease::InOutSine;
  };

  /// The last key at or before the time, or else the first.
  std::size_t KeyAt(float time) const;
  /// For values that blend.
  FieldTable::Value Sample(float time) const;

  std::size_t channel = 0;
  /// The values are offsets from the rest pose; written with a "+" before the property.
  bool relative = false;
  std::vector<Key> keys;
};

struct Clip {
  struct Event {
    float time = 0;
    std::string name;
    Json argument;
  };

  /// Adds the channels that are new to `channels`.
  static Clip Read(const DataNode& node, std::vector<Channel>& channels);

  const Track* TrackOf(std::size_t channel) const;

  /// Seconds at speed 1.
  float length = 0;
  float speed = 1;
  /// The name of a parameter that multiplies the speed, or empty.
  std::string speedParameter;
  bool loop = false;
  std::vector<Track> tracks;
  /// In time order.
  std::vector<Event> events;
};

inline bool Blends(const FieldTable::Value& value) {
  return !std::holds_alternative<FieldTable::BoundAction>(value);
}
/// `a` × `weightA` + `b` × `weightB`, for two values of one kind that blends.
FieldTable::Value Mix(const FieldTable::Value& a, float weightA, const FieldTable::Value& b,
                      float weightB);

}  // namespace Engine
