/*
 * Takes the measurements that the benchmarks report and drives the one shared game they run on.
 * Replacing the global operator new gives a running count of allocations, while memory and
 * processor time come from the kernel. TimeSteps ties these to the game: it hooks the session's
 * aroundStep, so that each step that a replay script makes is timed on its own.
 */
#include "bench/measure.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Zero before any constructor runs, so allocations made while statics are built count too.
std::atomic<std::size_t> allocations;

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  // malloc(0) may return null, which would pass for exhausted memory, so an empty request takes
  // one byte.
  if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace Bench {

Game& Game::Get() {
  static Game& game = *new Game;  // Never destroyed: it would outlast the engine's own statics.
  return game;
}

void Game::Do(const std::string& commands) {
  std::istringstream lines(commands);
  std::ostringstream answers;
  // The script is new for each call but the session and player are not, so the game goes on from
  // where the last commands left it.
  Replay::Script(session, player, answers).Run(lines, DROV_PLAYTHROUGHS "/benchmark");
}

std::size_t Allocations() { return allocations; }

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes. It never falls, so a later benchmark inherits the peak of
  // an earlier one.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t size = 0;
  std::size_t resident = 0;
  statm >> size >> resident;
  // statm counts in pages: 25600 resident pages of 4096 bytes give 100.
  return static_cast<double>(resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE))) /
         (1 << 20);
}

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void RunWithEnvironment(const char* program, std::span<const std::string> environment) {
  std::vector<char*> variables;
  for (const std::string& variable : environment)
    variables.push_back(const_cast<char*>(variable.c_str()));
  // The inherited variables come second because getenv takes the first match, so an added variable
  // wins over one of the same name. The array only borrows the strings.
  for (char** variable = environ; *variable; ++variable) variables.push_back(*variable);
  variables.push_back(nullptr);
  char* arguments[] = {const_cast<char*>(program), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, program, nullptr, nullptr, arguments, variables.data()) != 0) {
    throw std::runtime_error(std::string("Cannot start ") + program);
  }
  int status = 0;
  waitpid(child, &status, 0);
}

void TimeSteps(benchmark::State& state, const std::function<void()>& before,
               const std::string& commands) {
  using Clock = std::chrono::steady_clock;
  Game& game = Game::Get();
  std::vector<double> milliseconds;
  for ([[maybe_unused]] auto _ : state) {
    before();
    // Set after `before`, so that the steps of the preparation are not timed, and cleared below
    // ahead of the next round. It refers to locals of this function.
    game.session.aroundStep = [&](const std::function<void()>& step) {
      const Clock::time_point start = Clock::now();
      step();
      milliseconds.push_back(
          std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    };
    game.Do(commands);
    game.session.aroundStep = nullptr;
  }
  std::ranges::sort(milliseconds);
  // The steps of all iterations are pooled. Of 200 sorted samples these pick indices 100, 198 and
  // 199, so the commands must make at least one step.
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["longest_ms"] = milliseconds.back();
}

}  // namespace Bench
