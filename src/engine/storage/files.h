#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The bytes of a regular file. Throws std::runtime_error, naming the file and the cause.
std::string ReadWholeFile(const std::filesystem::path& file);

/// Writes beside the file, syncs and renames: whenever the process or the power dies, the file
/// holds all of its old bytes or all of the new. Throws std::runtime_error, naming the file and the
/// cause; the old file is then untouched.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Engine
