#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

/// Timings by the wall clock. They are for people to read: nothing in a game may depend on them.
namespace Engine::Profiler {

/// From now on, writes how long each step takes to that file of the data folder, which is
/// replaced. Without a data folder nothing is written.
void StartLog(std::string_view fileName);

/// Seconds since the first call.
double WallTime();
/// Stays behind the count of steps when drawing cannot keep up. With no window every step counts.
int FramesShown();

// For the runtime and the main loop.

/// Closes the log, too.
void SetFolder(std::optional<std::filesystem::path> folder);
void BeginStep();
void EndStep();
void CountFrameShown();

}  // namespace Engine::Profiler
