/*
 * Reads a layer's clips from JSON and works out a track's value at a given time. Clip::Read passes
 * each track to ReadTrack, which finds its channel in the layer's shared list or adds it with
 * Channel::Parse. During play, Sample takes the keys around a time from KeyAt and blends them with
 * Mix; for values that cannot blend, KeyAt alone picks the key.
 */
#include "engine/animation/clip.h"

#include <fmt/format.h>

#include "engine/scene/object.h"

namespace Engine {
namespace {

struct ClipData {
  static void Describe(Fields<ClipData>& fields) {
    fields.Add("length", &ClipData::length)
        .Add("speed", &ClipData::speed)
        .Add("speedParameter", &ClipData::speedParameter)
        .Add("loop", &ClipData::loop)
        .Add("tracks", &ClipData::tracks)
        .Add("events", &ClipData::events);
  }

  // Empty when the file gives none; the last key or event then sets the length.
  std::optional<float> length;
  float speed = 1;
  std::string speedParameter;
  bool loop = false;
  Json tracks = Json::Members{};
  Json events = Json::Array{};
};

/// Keys are `[time, value]` or `[time, value, ease]`.
Track ReadTrack(std::string name, const DataNode& keys, std::vector<Channel>& channels) {
  Track track;
  // "arm:+x" becomes "arm:x" with `relative` set, so offsets and plain values of one property
  // share a channel.
  if (const std::size_t plus = name.find(":+"); plus != std::string::npos) {
    name.erase(plus + 1, 1);
    track.relative = true;
  }
  track.channel = std::ranges::find(channels, name, &Channel::name) - channels.begin();
  if (track.channel == channels.size()) channels.push_back(Channel::Parse(name, keys));

  for (std::size_t i = 0; i < keys.Items().size(); ++i) {
    const DataNode node = keys.Item(i);
    Track::Key key{node.Item(0).As<float>(), channels[track.channel].property->read(node.Item(1))};
    if (node.Items().size() > 2) key.ease = node.Item(2).As<Ease>();
    // Equal times pass and make a jump, as KeyAt picks the later key.
    if (i > 0 && key.time < track.keys.back().time) node.Fail("keys must be in time order");
    track.keys.push_back(std::move(key));
  }
  if (track.keys.empty()) keys.Fail("a track needs a key");
  if (track.relative && !Blends(track.keys[0].value)) keys.Fail("only numbers can be offsets");
  return track;
}

}  // namespace

Channel Channel::Parse(std::string_view name, const DataNode& place) {
  const std::size_t colon = name.rfind(':');
  if (colon == std::string_view::npos) place.Fail("a track is named \"path:property\"");
  Channel channel{std::string(name), std::string(name.substr(0, colon))};
  std::string_view property = name.substr(colon + 1);
  if (const std::size_t dot = property.find('.'); dot != std::string_view::npos) {
    channel.component = &ComponentTable::Get(property.substr(0, dot), place);
    property.remove_prefix(dot + 1);
  }
  const FieldTable& table = channel.component ? channel.component->fields() : FieldsOf<Object>();
  channel.property = table.FindProperty(property);
  if (!channel.property) place.Fail(fmt::format("\"{}\" cannot be animated", property));
  return channel;
}

std::size_t Track::KeyAt(float time) const {
  std::size_t index = 0;
  while (index + 1 < keys.size() && keys[index + 1].time <= time + Time::kTolerance) ++index;
  return index;
}

FieldTable::Value Track::Sample(float time) const {
  const std::size_t index = KeyAt(time);
  const Key& from = keys[index];
  // KeyAt's tolerance may pick a key slightly ahead of `time`; the second test keeps the fraction
  // below from going negative.
  if (index + 1 == keys.size() || time <= from.time) return from.value;
  const Key& to = keys[index + 1];
  // Here `time` lies after `from.time` and before `to.time`, so the divisor is above 0. At time 2
  // between keys at 1 and 3 the fraction is 0.5, which the later key's ease turns into the weight.
  const float t = Evaluate(to.ease, (time - from.time) / (to.time - from.time));
  return Mix(from.value, 1 - t, to.value, t);
}

Clip Clip::Read(const DataNode& node, std::vector<Channel>& channels) {
  const auto data = node.As<ClipData>();
  Clip clip{.speed = data.speed, .speedParameter = data.speedParameter, .loop = data.loop};

  const DataNode tracks = node.Child(data.tracks, "tracks");
  for (const auto& [name, keys] : tracks.Members()) {
    clip.tracks.push_back(ReadTrack(name, tracks.Child(keys, name), channels));
    clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
  }

  const DataNode events = node.Child(data.events, "events");
  for (std::size_t i = 0; i < events.Items().size(); ++i) {
    const DataNode event = events.Item(i);  // [time, name] or [time, name, argument]
    const auto time = event.Item(0).As<float>();
    // Without a stated length the time is compared with itself, so only a negative one fails, and
    // the clip grows to reach the event.
    if (time < 0 || time > data.length.value_or(time)) event.Fail("it lies outside the clip");
    clip.events.push_back(
        {time, event.Item(1).Text(), event.Items().size() > 2 ? event.Items()[2] : Json()});
    clip.length = std::max(clip.length, time);
  }
  std::ranges::stable_sort(clip.events, {}, &Event::time);

  // A stated length wins, even over keys that lie beyond it.
  clip.length = data.length.value_or(clip.length);
  // Playback divides by a loop's length, so a loop must last at least `Time::kStep`; a clip that
  // plays once may have length 0.
  if (clip.length < (clip.loop ? Time::kStep : 0)) node.Fail("the clip is too short");
  return clip;
}

const Track* Clip::TrackOf(std::size_t channel) const {
  const auto found = std::ranges::find(tracks, channel, &Track::channel);
  return found == tracks.end() ? nullptr : &*found;
}

FieldTable::Value Mix(const FieldTable::Value& a, float weightA, const FieldTable::Value& b,
                      float weightB) {
  // The weights need not add up to 1: Pose passes 1 and 1 to add an offset to the rest value.
  // Values of different kinds make std::get throw.
  if (const auto* x = std::get_if<float>(&a)) return *x * weightA + std::get<float>(b) * weightB;
  if (const auto* x = std::get_if<Vec2>(&a)) return *x * weightA + std::get<Vec2>(b) * weightB;
  return std::get<Color>(a) * weightA + std::get<Color>(b) * weightB;
}

}  // namespace Engine
