/*
 * Passes each line to the sink, or to standard error without one. The sink runs under the lock, so
 * it must not log itself.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>

namespace Engine::Log {
namespace {

std::mutex mutex;
Sink currentSink;

}  // namespace

void Write(Level level, std::string_view line) {
  const std::scoped_lock lock(mutex);
  if (currentSink) {
    currentSink(level, line);
  } else {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

void SetSink(Sink sink) {
  const std::scoped_lock lock(mutex);
  currentSink = std::move(sink);
}

}  // namespace Engine::Log
