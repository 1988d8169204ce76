#pragma once

#include <functional>
#include <span>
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
/// The memory that the process holds now.
double ResidentMegabytes();

/// The processor time of all the process's threads so far.
double ProcessCpuSeconds();
/// The steady clock, which other processes share.
double SteadySeconds();
/// Runs the program without arguments, with that environment added, to its end.
void RunWithEnvironment(const char* program, std::span<const std::string> environment);

/// Plays the commands once for each iteration, after `before`, and reports the 99th percentile and
/// the longest of their steps.
void TimeSteps(benchmark::State& state, const std::function<void()>& before,
               const std::string& commands);

}  // namespace Bench
