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

  /// A tool's `main`: prints what `run` throws, and makes the exit status of it.
  static int Main(int argc, char** argv, int (*run)(const CommandLine&));

  Options options;
  std::vector<std::string> rest;
};

}  // namespace Replay
