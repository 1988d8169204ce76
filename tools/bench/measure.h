#pragma once

#include <string>

#include <benchmark/benchmark.h>

#include "replay/driver/script.h"

namespace Bench {

/// The one game that all benchmarks share, as a process can run only one.
struct Game {
  static Game& Get();

  /// Runs replay commands; `include` starts from tests/playthroughs/.
  void Do(const std::string& commands);

  Replay::Session session{{}};
  Replay::Player player{session, Engine::DeviceKind::Keyboard};
};

/// Heap allocations since the program started.
std::size_t Allocations();
/// The most memory that the process has held so far.
double PeakMegabytes();

/// Plays the commands once for each iteration, and reports the 99th percentile and the longest of
/// their steps.
void TimeSteps(benchmark::State& state, const std::string& before, const std::string& commands);

}  // namespace Bench
