#include "engine/storage/pack.h"

#include <algorithm>
#include <map>

#include <fcntl.h>
#include <fmt/format.h>
#include <physfs.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/data/json.h"

namespace Engine {
namespace {

/// No asset comes near this; a larger size can only be a damaged archive's.
constexpr PHYSFS_sint64 kMaxEntrySize = 256 << 20;

/// Never destroyed: packs in static storage close while the program ends.
struct Library {
  std::vector<const Pack*> packs;
  std::map<std::string, std::string, std::less<>> overrides;
  int revision = 0;
}& library = *new Library;

void* MapFile(const std::filesystem::path& file, std::size_t size) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  void* mapping = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
  close(descriptor);
  return mapping == MAP_FAILED ? nullptr : mapping;
}

bool IsEmptyArchive(const void* bytes, std::size_t size) {
  constexpr std::size_t kEndRecordSize = 22;
  return size == kEndRecordSize &&
         std::string_view(static_cast<const char*>(bytes), size).starts_with("PK\5\6");
}

bool IsOfType(const std::string& path, PHYSFS_FileType type) {
  PHYSFS_Stat stat;
  return PHYSFS_stat(path.c_str(), &stat) && stat.filetype == type;
}

}  // namespace

std::unique_ptr<Pack> Pack::Open(const std::filesystem::path& file) {
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(file, missing);
  if (missing) return nullptr;
  if (!PHYSFS_isInit()) PHYSFS_init(nullptr);

  std::unique_ptr<Pack> pack(new Pack);
  pack->file_ = file.string();
  pack->mountPoint_ = fmt::format("pack{}", ++library.revision);
  pack->size_ = size;
  // Mapped, not read through a descriptor, whose position forked processes would share.
  pack->mapping_ = MapFile(file, size);
  const char* mountPoint = pack->mountPoint_.c_str();
  // The library refuses an archive without entries; there is nothing to mount then.
  if (!pack->mapping_ ||
      (!IsEmptyArchive(pack->mapping_, size) &&
       !PHYSFS_mountMemory(pack->mapping_, size, nullptr, mountPoint, mountPoint, 1))) {
    throw DataError(fmt::format("{}: the asset pack is damaged or unreadable", pack->file_));
  }
  library.packs.push_back(pack.get());
  return pack;
}

std::unique_ptr<Pack> Pack::Require(const std::filesystem::path& file) {
  if (std::unique_ptr<Pack> pack = Open(file)) return pack;
  throw DataError(fmt::format("{}: the asset pack is missing", file.string()));
}

Pack::~Pack() {
  if (std::erase(library.packs, this) > 0) PHYSFS_unmount(mountPoint_.c_str());
  if (mapping_) munmap(mapping_, size_);
  ++library.revision;
}

std::string Pack::PathOf(std::string_view entry) const {
  return fmt::format("{}/{}", mountPoint_, entry);
}

bool Pack::Contains(std::string_view entry) const {
  return library.overrides.contains(entry) || IsOfType(PathOf(entry), PHYSFS_FILETYPE_REGULAR);
}

std::optional<std::string> Pack::Read(std::string_view entry) const {
  if (library.overrides.contains(entry)) return library.overrides.find(entry)->second;
  if (!Contains(entry)) return std::nullopt;

  const std::unique_ptr<PHYSFS_File, int (*)(PHYSFS_File*)> file(
      PHYSFS_openRead(PathOf(entry).c_str()), PHYSFS_close);
  const PHYSFS_sint64 size = file ? PHYSFS_fileLength(file.get()) : -1;
  if (size >= 0 && size <= kMaxEntrySize) {
    std::string bytes(size, '\0');
    if (PHYSFS_readBytes(file.get(), bytes.data(), size) == size) return bytes;
  }
  throw DataError(fmt::format("{}: the entry \"{}\" is damaged", file_, entry));
}

std::vector<std::string> Pack::List(std::string_view folder) const {
  std::vector<std::string> entries;
  char** names = PHYSFS_enumerateFiles(PathOf(folder).c_str());
  for (char** name = names; name && *name; ++name) {
    std::string entry = fmt::format("{}{}{}", folder, folder.empty() ? "" : "/", *name);
    if (IsOfType(PathOf(entry), PHYSFS_FILETYPE_DIRECTORY)) {
      std::ranges::move(List(entry), std::back_inserter(entries));
    } else {
      entries.push_back(std::move(entry));
    }
  }
  PHYSFS_freeList(names);
  std::ranges::sort(entries);
  return entries;
}

bool Assets::Contains(std::string_view entry) {
  return library.overrides.contains(entry) ||
         std::ranges::any_of(library.packs, [&](const Pack* p) { return p->Contains(entry); });
}

std::optional<std::string> Assets::Read(std::string_view entry) {
  if (library.overrides.contains(entry)) return library.overrides.find(entry)->second;
  for (const Pack* pack : library.packs) {
    if (auto bytes = pack->Read(entry)) return bytes;
  }
  return std::nullopt;
}

std::string Assets::Require(std::string_view entry) {
  if (auto bytes = Read(entry)) return std::move(*bytes);
  throw DataError(fmt::format("{}: no open asset pack holds it", entry));
}

std::vector<std::string> Assets::List(std::string_view folder) {
  std::vector<std::string> entries;
  for (const Pack* pack : library.packs) {
    std::ranges::move(pack->List(folder), std::back_inserter(entries));
  }
  return entries;
}

void Assets::Override(std::string entry, std::string bytes) {
  library.overrides.insert_or_assign(std::move(entry), std::move(bytes));
  ++library.revision;
}

int Assets::Revision() { return library.revision; }

}  // namespace Engine
