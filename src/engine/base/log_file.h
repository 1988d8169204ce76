#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace Engine::Log {

inline constexpr std::uintmax_t kFileLimit = std::uintmax_t{4} << 20;

/// From now on every line goes to `file`, each after the time of day, and only warnings and errors
/// to `terminal`. The file of the run before is kept beside it as "log.old.txt" for "log.txt";
/// one that reaches `limit` bytes is set aside the same way, so that the two never hold much more
/// than twice that. Where the file cannot be written, the terminal shows every line, after one
/// warning that names it.
void KeepInFile(const std::filesystem::path& file, std::FILE* terminal = stderr,
                std::uintmax_t limit = kFileLimit);

/// Where a file's earlier lines are kept.
std::filesystem::path OldFile(const std::filesystem::path& file);

}  // namespace Engine::Log
