#pragma once

#include <span>
#include <string>
#include <vector>

#include "replay/driver/session.h"

namespace Replay {

/// The options that the tools share, and the arguments that are left.
struct CommandLine {
  /// Throws `BadScript`.
  static CommandLine Parse(std::span<char* const> arguments);

  Options options;
  std::vector<std::string> rest;
};

}  // namespace Replay
