#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace Testing {

/// Collects the engine log for as long as it lives.
struct LoggedLines {
  LoggedLines() {
    Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view line) {
      all.emplace_back(line);
      if (level == Engine::Log::Level::Error) errors.emplace_back(line);
    });
  }
  LoggedLines(const LoggedLines&) = delete;
  LoggedLines& operator=(const LoggedLines&) = delete;
  ~LoggedLines() { Engine::Log::SetSink({}); }

  std::vector<std::string> all;
  std::vector<std::string> errors;
};

}  // namespace Testing
