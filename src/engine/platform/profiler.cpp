/*
 * Writes one line per step to a log file while one is open, and counts the frames shown.
 * `BeginStep` and `EndStep` bracket a step; with no open log both do nothing.
 */
#include "engine/platform/profiler.h"

#include <chrono>
#include <fstream>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/time/time.h"

namespace Engine::Profiler {
namespace {

std::optional<std::filesystem::path> logFolder;
std::ofstream logFile;
double stepBegan = 0;
int framesInWindow = 0;

}  // namespace

void StartLog(std::string_view fileName) {
  // A second call while a log is open is ignored; `SetFolder` has to close the first one.
  if (!logFolder || logFile.is_open()) return;
  const std::filesystem::path path = *logFolder / fileName;
  logFile.open(path);
  if (!logFile) return Log::Error(fmt::format("Cannot write \"{}\"", path.string()));
  logFile << "step\tmilliseconds\tframes shown\n";
  // The log may be opened in the middle of a step whose own `BeginStep` did nothing, so that step
  // is timed from here.
  BeginStep();
}

double WallTime() {
  using Wall = std::chrono::steady_clock;
  // Set by the first call only, which therefore returns about zero.
  static const Wall::time_point start = Wall::now();
  return std::chrono::duration<double>(Wall::now() - start).count();
}

int FramesShown() { return framesInWindow > 0 ? framesInWindow : Time::Frame(); }

void SetFolder(std::optional<std::filesystem::path> folder) {
  logFile.close();
  logFolder = std::move(folder);
}

void BeginStep() {
  if (logFile.is_open()) stepBegan = WallTime();
}

void EndStep() {
  if (!logFile.is_open()) return;
  logFile << fmt::format("{}\t{:.3f}\t{}\n", Time::Frame(), (WallTime() - stepBegan) * 1000,
                         FramesShown());
  // Flushing now and then keeps the cost of writing out of most steps, and a crash loses only the
  // lines since the last flush.
  if (Time::Frame() % Time::kStepsPerSecond == 0) logFile.flush();
}

void CountFrameShown() { ++framesInWindow; }

}  // namespace Engine::Profiler
