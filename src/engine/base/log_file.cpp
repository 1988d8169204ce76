/*
 * Installs a log sink that writes timed lines to a file and starts a new file when the limit would
 * be passed. The log's lock guards the file's state, as the sink is its only user.
 */
#include "engine/base/log_file.h"

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "engine/base/log.h"

namespace Engine::Log {
namespace {

/// Only the log's sink writes to it, one line at a time under the log's lock.
class LogFile {
 public:
  LogFile(std::filesystem::path path, std::FILE* terminal, std::uintmax_t limit)
      : path_(std::move(path)), terminal_(terminal), limit_(limit) {
    Open();
  }
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  ~LogFile() { Close(); }

  void Write(Level level, std::string_view line) {
    if (level != Level::Info || !file_) Show(line);
    if (!file_) return;
    const std::string entry = fmt::format("{} {}\n", TimeOfDay(), line);
    // With a limit of 100, 90 bytes written and an entry of 20, a new file is started first. An
    // empty file takes even an entry over the limit, so rotation leaves no empty files behind.
    if (written_ > 0 && written_ + entry.size() > limit_) Open();
    if (!file_) return;
    std::fputs(entry.c_str(), file_);
    // A crash must not take the last lines with it.
    std::fflush(file_);
    written_ += entry.size();
  }

 private:
  static std::string TimeOfDay() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    return fmt::format("{:02}:{:02}:{:02}.{:03}", local.tm_hour, local.tm_min, local.tm_sec,
                       milliseconds);
  }

  void Show(std::string_view line) const {
    std::fprintf(terminal_, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(terminal_);
  }

  /// Sets the present file aside, if any, and starts a new one.
  void Open() {
    Close();
    std::error_code ignored;
    // The error code keeps a failed check or rename from throwing out of a log call.
    if (std::filesystem::exists(path_, ignored))
      std::filesystem::rename(path_, OldFile(path_), ignored);
    file_ = std::fopen(path_.c_str(), "w");
    written_ = 0;
    if (!file_) {
      // Goes straight to the terminal: Open can run inside the sink, where Log::Warning would wait
      // for a lock this thread already holds.
      Show(fmt::format("Cannot write the log to {}: {}", path_.string(),
                       std::error_code(errno, std::generic_category()).message()));
    }
  }

  void Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
  }

  std::filesystem::path path_;
  std::FILE* terminal_;
  std::uintmax_t limit_;
  std::FILE* file_ = nullptr;
  std::uintmax_t written_ = 0;
};

}  // namespace

void KeepInFile(const std::filesystem::path& file, std::FILE* terminal, std::uintmax_t limit) {
  // Shared because std::function needs a copyable callable and a LogFile is not one. The file
  // closes when the last copy of the sink goes.
  auto log = std::make_shared<LogFile>(file, terminal, limit);
  SetSink([log](Level level, std::string_view line) { log->Write(level, line); });
}

std::filesystem::path OldFile(const std::filesystem::path& file) {
  std::filesystem::path old = file;
  // A name without an extension simply gains one: "log" becomes "log.old".
  old.replace_extension(".old" + file.extension().string());
  return old;
}

}  // namespace Engine::Log
