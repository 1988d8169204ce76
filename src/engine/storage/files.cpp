#include "engine/storage/files.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Passes on the result of a system call, or throws its error.
template <class Result>
Result Checked(Result result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags)
      : id_(Checked(open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(id_); }

  int Id() const { return id_; }

 private:
  int id_;
};

void WriteAndSync(const fs::path& path, std::string_view bytes) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  while (!bytes.empty()) {
    bytes.remove_prefix(Checked(TEMP_FAILURE_RETRY(write(file.Id(), bytes.data(), bytes.size()))));
  }
  Checked(fsync(file.Id()));
}

std::runtime_error Failure(std::string_view verb, const fs::path& file, std::string_view cause) {
  return std::runtime_error(fmt::format("Cannot {} \"{}\": {}", verb, file.string(), cause));
}

}  // namespace

std::string ReadWholeFile(const fs::path& file) {
  try {
    // Opening a pipe would wait for ever, and a device may never end.
    if (fs::is_other(file)) throw Failure("read", file, "Not a regular file");
    const Descriptor source(file, O_RDONLY);
    std::string bytes;
    std::array<char, 16384> block;
    while (const auto count =
               Checked(TEMP_FAILURE_RETRY(read(source.Id(), block.data(), block.size())))) {
      bytes.append(block.data(), count);
    }
    return bytes;
  } catch (const std::system_error& error) {
    throw Failure("read", file, error.code().message());
  }
}

void ReplaceFile(const fs::path& file, std::string_view bytes) {
  const fs::path draft = file.string() + ".new";
  try {
    const Descriptor folder(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY);
    // Two processes take turns at the draft. Not every file system can lock or sync a folder, so
    // neither is a reason to fail.
    flock(folder.Id(), LOCK_EX);
    try {
      WriteAndSync(draft, bytes);
      fs::rename(draft, file);
    } catch (const std::system_error&) {
      unlink(draft.c_str());
      throw;
    }
    fsync(folder.Id());
  } catch (const std::system_error& error) {
    throw Failure("write", file, error.code().message());
  }
}

}  // namespace Engine
