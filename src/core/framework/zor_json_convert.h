#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/framework/zor_log.h"
#include "engine/data/fields.h"
#include "engine/time/workers.h"

namespace Zor::ReadWrite {

/// Turns JSON text into a record, matching keys by name and ignoring those the record lacks.
/// `file` is the text itself; `name` is what errors call it.
class ZorJsonConvert {
 public:
  /// Throws `Engine::DataError`.
  template <class T>
  static T Deserialize(std::string_view file, std::string_view name = "JSON text") {
    Log.Debug("Deserializing file...");
    const Engine::Json json = Engine::Json::Parse(file, name);
    T result = Engine::DataNode(json, name, Engine::DataNode::UnknownKeys::Ignore).As<T>();
    Log.Debug("File deserialization complete!");
    return result;
  }

  /// `onComplete` runs on the worker thread and must not touch engine objects. A failure is
  /// logged, and `onComplete` is not called.
  template <class T>
  static void DeserializeAsync(std::string file, std::function<void(T)> onComplete,
                               std::string name = "JSON text") {
    Log.Debug("Request to deserialize file on separate thread...");
    Engine::Workers::Start(
        [text = std::move(file), done = std::move(onComplete), source = std::move(name)] {
          try {
            done(Deserialize<T>(text, source));
          } catch (const std::exception& failure) {
            Log.Error(failure.what());
          }
        });
  }

 private:
  static constexpr ZorLog<ZorJsonConvert> Log{};
};

}  // namespace Zor::ReadWrite

using Zor::ReadWrite::ZorJsonConvert;
