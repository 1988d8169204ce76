/*
 * Holds typed values in one in-memory store that the functions here share, and carries them to and
 * from a single text file. Getters and setters touch only that store; the disk is reached through
 * opening, saving and closing. A change marks the store as unsaved, and saving does nothing
 * without that mark or without a file. Opening replaces the whole store, so changes not saved
 * before it are lost.
 */
#include "engine/storage/settings.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_file.h"

namespace Engine::Settings {
namespace {

namespace fs = std::filesystem;

struct Store {
  SettingsFile::Values values;
  std::optional<fs::path> file;
  bool unsaved = false;
  /// The file could not be read and still stands where the next save would go.
  bool unreadableFileInPlace = false;
};

Store store;

// A value of another type counts as absent: with an int 2 under the key, asking for a float gives
// the fallback, not 2.0.
template <class T>
T Get(std::string_view key, T fallback) {
  const auto found = store.values.find(key);
  const T* value = found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, SettingsFile::Value value) {
  const auto found = store.values.find(key);
  // Equality covers the type too: a float 1 replaces an int 1, while setting the same int again
  // causes no write.
  if (found != store.values.end() && found->second == value) return;
  store.values.insert_or_assign(std::string(key), std::move(value));
  store.unsaved = true;
}

/// Returns the file's new name, which no earlier casualty has.
fs::path SetFileAside() {
  fs::path aside;
  int number = 0;
  do {
    aside = fmt::format("{}.unreadable-{}", store.file->string(), ++number);
  } while (fs::exists(aside));
  fs::rename(*store.file, aside);
  store.unreadableFileInPlace = false;
  return aside;
}

void GiveUpOnFile(std::string_view cause) {
  // Raised before the attempt, since a successful rename lowers it again; after a failed one it
  // stays up and makes the next save try the rename first.
  store.unreadableFileInPlace = true;
  std::string outcome;
  try {
    outcome = fmt::format("it is kept as \"{}\"", SetFileAside().string());
  } catch (const fs::filesystem_error& error) {
    outcome = fmt::format("it cannot be set aside either ({})", error.code().message());
  }
  Log::Error(fmt::format("The settings file \"{}\" cannot be read ({}); {}", store.file->string(),
                         cause, outcome));
}

}  // namespace

void Open(std::optional<fs::path> folder) {
  store = {};
  if (!folder) return;
  store.file = fs::absolute(*folder / kFileName);
  try {
    if (fs::exists(*store.file)) store.values = SettingsFile::Parse(ReadWholeFile(*store.file));
  } catch (const std::runtime_error& error) {
    GiveUpOnFile(error.what());
  }
}

void Close() {
  try {
    Save();
  } catch (const std::runtime_error& error) {
    Log::Error(error.what());
  }
  store = {};
}

bool Has(std::string_view key) { return store.values.contains(key); }
int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Delete(std::string_view key) {
  if (store.values.erase(std::string(key)) > 0) store.unsaved = true;
}

void Save() {
  if (!store.file || !store.unsaved) return;
  try {
    // A failed rename throws here, before the replacement below could destroy the unreadable file.
    if (store.unreadableFileInPlace && fs::exists(*store.file)) SetFileAside();
    fs::create_directories(store.file->parent_path());
  } catch (const fs::filesystem_error& error) {
    throw std::runtime_error(
        fmt::format("Cannot write \"{}\": {}", store.file->string(), error.code().message()));
  }
  // If this throws, the unsaved mark stays up, so the next call writes again.
  ReplaceFile(*store.file, SettingsFile::Format(store.values));
  store.unreadableFileInPlace = false;
  store.unsaved = false;
}

}  // namespace Engine::Settings
