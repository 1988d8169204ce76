#pragma once

#include <string>
#include <string_view>

namespace Engine {

class DataNode;

namespace Audio {
class Sound;
}

/// A sound or a piece of music in the packs. Cheap to copy; may be empty.
/// In data it is a name, such as "effects/ui_press", or null.
class AudioClip {
 public:
  AudioClip() = default;

  /// Empty when there is no clip of that name.
  static AudioClip Find(std::string_view name);

  explicit operator bool() const { return record_ != nullptr; }
  bool operator==(const AudioClip&) const = default;

  /// An empty clip has no name and lasts no time.
  std::string_view Name() const;
  int Samples() const;
  int SampleRate() const;
  /// Seconds.
  float Length() const;

  /// For sources: reads the samples on first use. Null, after one logged error, if they are
  /// damaged.
  const Audio::Sound* Load() const;

 private:
  struct Record;

  Record* record_ = nullptr;  // Records last as long as the program.
};

void ReadData(const DataNode& node, AudioClip& clip);

}  // namespace Engine
