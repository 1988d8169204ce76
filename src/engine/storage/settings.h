#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Values that outlive the run, kept in one file. For the main thread only.
///
/// A key holds one value of one type: asking for another type gives the fallback.
namespace Engine::Settings {

inline constexpr std::string_view kFileName = "settings.txt";

/// Forgets every value and reads those kept in the folder; with no folder they live in memory only.
/// A file that cannot be read is logged and set aside under another name.
void Open(std::optional<std::filesystem::path> folder);
/// Writes what is unsaved, logging a failure, and forgets the values and the folder.
void Close();

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);

/// Replaces the file atomically if anything has changed. Throws std::runtime_error on failure: the
/// old file is then whole, and the next call tries again.
void Save();

}  // namespace Engine::Settings
