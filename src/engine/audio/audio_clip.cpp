/*
 * Turns clip names into handles that point at shared records, and reads a clip's sound only when a
 * source asks for it. `Find` fills a static map from the index, and a handle is one pointer into
 * that map, so copies of a clip share its length, its rate and its loaded sound.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include "engine/audio/mixer/sound.h"
#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "engine/storage/pack.h"

namespace Engine {
namespace {

constexpr std::string_view kIndex = "audio/index.json";

}  // namespace

struct AudioClip::Record {
  static void Describe(Fields<Record>& fields) {
    fields.Add("frames", &Record::frames)
        .Add("rate", &Record::rate)
        .Add("streamed", &Record::streamed);
  }

  std::string name;
  int frames = 0;
  int rate = 0;
  bool streamed = false;
  bool loaded = false;
  std::optional<Audio::Sound> sound;
};

AudioClip AudioClip::Find(std::string_view name) {
  // A map never moves its entries, so pointers handed out earlier stay valid while a later lookup
  // adds more.
  static std::map<std::string, Record, std::less<>> records;
  if (!records.contains(name) && Assets::Contains(kIndex)) {
    const Json json = Json::Parse(Assets::Require(kIndex), kIndex);
    const DataNode index(json, kIndex);
    const DataNode clips = index["clips"];
    for (const auto& [key, value] : clips.Members()) {
      const DataNode node = clips.Child(value, key);
      auto record = node.As<Record>();
      // `Length` divides by the rate, and sources wrap their position by the frame count, so
      // neither may be zero.
      if (record.frames <= 0 || record.rate <= 0) node.Fail("needs a length and a rate");
      record.name = key;
      // A name that is not found makes the index be read again. `try_emplace` leaves existing
      // records as they are, with their sound and loaded flag.
      records.try_emplace(key, std::move(record));
    }
  }
  AudioClip clip;
  if (const auto found = records.find(name); found != records.end()) clip.record_ = &found->second;
  return clip;
}

std::string_view AudioClip::Name() const { return record_ ? record_->name : std::string_view(); }

int AudioClip::Samples() const { return record_ ? record_->frames : 0; }

// An empty clip still gives a real rate, so that its length is 0 divided by that rate and not by
// zero.
int AudioClip::SampleRate() const { return record_ ? record_->rate : Audio::kMixRate; }

float AudioClip::Length() const { return static_cast<float>(Samples()) / SampleRate(); }

const Audio::Sound* AudioClip::Load() const {
  if (!record_) return nullptr;
  // The flag is set before the attempt, so a failed read is not tried again and its error is
  // logged once.
  if (!std::exchange(record_->loaded, true)) {
    const std::string entry = fmt::format("audio/{}.ogg", record_->name);
    try {
      const auto open = record_->streamed ? Audio::Sound::Streamed : Audio::Sound::Decoded;
      record_->sound = open(Assets::Require(entry));
    } catch (const std::runtime_error& error) {
      Log::Error(fmt::format("{} stays silent: {}", entry, error.what()));
    }
  }
  return record_->sound ? &*record_->sound : nullptr;
}

void ReadData(const DataNode& node, AudioClip& clip) {
  clip = {};
  if (node.Value().IsNull()) return;
  clip = AudioClip::Find(node.Text());
  if (!clip) node.Fail(fmt::format("there is no audio clip \"{}\"", node.Text()));
}

}  // namespace Engine
