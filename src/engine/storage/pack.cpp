/*
 * Gives access to asset archives through PhysFS, with overrides in memory that take precedence.
 * `Pack::Open` mounts an archive under a name of its own through a stream that reads from the
 * pack's descriptor, and the destructor undoes this. Reading asks the overrides first and then the
 * archive; `Assets` does the same over all open packs, in the order they were opened. All of this
 * shares `library`, whose revision rises with each opening, closing and override, so that a caller
 * can notice a change by comparing numbers.
 */
#include "engine/storage/pack.h"

#include <algorithm>
#include <map>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <physfs.h>
#include <unistd.h>

#include "engine/data/json.h"

namespace Engine {
namespace {

/// No asset comes near this; a larger size can only be a damaged archive's.
constexpr PHYSFS_sint64 kMaxEntrySize = 256 << 20;

/// Never destroyed: packs in static storage close while the program ends.
struct Library {
  // Not owned: each pack enters itself when it opens and leaves in its destructor.
  std::vector<const Pack*> packs;
  // The transparent comparison allows lookups by `std::string_view` without building a string.
  std::map<std::string, std::string, std::less<>> overrides;
  int revision = 0;
}& library = *new Library;

/// A place in an archive. It keeps its own position: a descriptor's would be shared with forked
/// processes.
struct Cursor {
  int descriptor = -1;
  PHYSFS_sint64 size = 0;
  PHYSFS_sint64 position = 0;
};

Cursor& CursorOf(PHYSFS_Io* stream) { return *static_cast<Cursor*>(stream->opaque); }

/// The stream does not own the descriptor.
PHYSFS_Io* NewStream(int descriptor, PHYSFS_sint64 size) {
  return new PHYSFS_Io{
      .version = 0,
      .opaque = new Cursor{descriptor, size},
      .read = [](PHYSFS_Io* stream, void* bytes, PHYSFS_uint64 count) -> PHYSFS_sint64 {
        Cursor& cursor = CursorOf(stream);
        const ssize_t read = pread(cursor.descriptor, bytes, count, cursor.position);
        // A short read advances by what arrived; an error or the end leaves the position alone.
        if (read > 0) cursor.position += read;
        return read;
      },
      .write = nullptr,
      .seek = [](PHYSFS_Io* stream, PHYSFS_uint64 position) -> int {
        // The end itself is a valid position. `cmp_greater` compares the unsigned position with
        // the signed size without a conversion that could change either.
        if (std::cmp_greater(position, CursorOf(stream).size)) return false;
        CursorOf(stream).position = static_cast<PHYSFS_sint64>(position);
        return true;
      },
      .tell = [](PHYSFS_Io* stream) { return CursorOf(stream).position; },
      .length = [](PHYSFS_Io* stream) { return CursorOf(stream).size; },
      .duplicate =
          [](PHYSFS_Io* stream) {
            // The duplicate shares the descriptor but gets a cursor of its own, which starts at 0.
            return NewStream(CursorOf(stream).descriptor, CursorOf(stream).size);
          },
      .flush = nullptr,
      .destroy =
          [](PHYSFS_Io* stream) {
            delete &CursorOf(stream);
            delete stream;
          }};
}

bool IsEmptyArchive(int descriptor, std::uintmax_t size) {
  // A ZIP archive without entries or a comment is nothing but its end record.
  constexpr std::size_t kEndRecordSize = 22;
  char signature[4];
  return size == kEndRecordSize && pread(descriptor, signature, sizeof signature, 0) == 4 &&
         std::string_view(signature, sizeof signature) == "PK\5\6";
}

bool Mount(int descriptor, std::uintmax_t size, const std::string& mountPoint) {
  // The library refuses an archive without entries; there is nothing to mount then.
  if (IsEmptyArchive(descriptor, size)) return true;
  PHYSFS_Io* stream = NewStream(descriptor, static_cast<PHYSFS_sint64>(size));
  // The same text names the archive for unmounting and serves as its mount point. Once mounted,
  // the stream belongs to PhysFS; after a failure it is still ours to destroy.
  if (PHYSFS_mountIo(stream, mountPoint.c_str(), mountPoint.c_str(), 1)) return true;
  stream->destroy(stream);
  return false;
}

bool IsOfType(const std::string& path, PHYSFS_FileType type) {
  PHYSFS_Stat stat;
  return PHYSFS_stat(path.c_str(), &stat) && stat.filetype == type;
}

}  // namespace

std::unique_ptr<Pack> Pack::Open(const std::filesystem::path& file) {
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(file, missing);
  // Any failure to get the size counts as a missing file, which is no error here; `Require` makes
  // it one.
  if (missing) return nullptr;
  if (!PHYSFS_isInit()) PHYSFS_init(nullptr);

  std::unique_ptr<Pack> pack(new Pack);
  pack->file_ = file.string();
  // A fresh number for each opening keeps two packs apart, even two of the same file.
  pack->mountPoint_ = fmt::format("pack{}", ++library.revision);
  pack->descriptor_ = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (pack->descriptor_ < 0 || !Mount(pack->descriptor_, size, pack->mountPoint_)) {
    // The destructor runs as this leaves and closes the descriptor. The pack is not in the list
    // yet, so nothing is unmounted.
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
  // Unmounting comes first, because the mounted archive still reads through the descriptor.
  if (std::erase(library.packs, this) > 0) PHYSFS_unmount(mountPoint_.c_str());
  if (descriptor_ >= 0) close(descriptor_);
  ++library.revision;
}

std::string Pack::PathOf(std::string_view entry) const {
  return fmt::format("{}/{}", mountPoint_, entry);
}

bool Pack::Contains(std::string_view entry) const {
  // An override counts for every pack, whether or not its archive has such an entry.
  if (library.overrides.contains(entry)) return true;
  PHYSFS_Stat stat;
  if (PHYSFS_stat(PathOf(entry).c_str(), &stat)) return stat.filetype == PHYSFS_FILETYPE_REGULAR;
  // The table of contents may name an entry whose own header is damaged.
  if (PHYSFS_getLastErrorCode() == PHYSFS_ERR_CORRUPT && OnDamage) OnDamage(file_);
  return false;
}

std::optional<std::string> Pack::Read(std::string_view entry) const {
  if (library.overrides.contains(entry)) return library.overrides.find(entry)->second;
  // Separates the two outcomes: an entry that is absent gives no value, while one that is present
  // but cannot be read throws below.
  if (!Contains(entry)) return std::nullopt;

  const std::unique_ptr<PHYSFS_File, int (*)(PHYSFS_File*)> file(
      PHYSFS_openRead(PathOf(entry).c_str()), PHYSFS_close);
  const PHYSFS_sint64 size = file ? PHYSFS_fileLength(file.get()) : -1;
  // A failed opening and an unknown length both arrive as -1. The upper bound is checked before
  // any memory is taken for the entry.
  if (size >= 0 && size <= kMaxEntrySize) {
    std::string bytes(size, '\0');
    if (PHYSFS_readBytes(file.get(), bytes.data(), size) == size) return bytes;
  }
  if (OnDamage) OnDamage(file_);
  throw DataError(fmt::format("{}: the entry \"{}\" is damaged", file_, entry));
}

std::vector<std::string> Pack::List(std::string_view folder) const {
  std::vector<std::string> entries;
  char** names = PHYSFS_enumerateFiles(PathOf(folder).c_str());
  for (char** name = names; name && *name; ++name) {
    // The result is relative to the pack: "ui" and "a.png" give "ui/a.png", and an empty folder
    // name gives "a.png" without a leading slash.
    std::string entry = fmt::format("{}{}{}", folder, folder.empty() ? "" : "/", *name);
    // Folders are replaced by what they contain, at any depth, and are not listed themselves. An
    // override without an entry in the archive does not appear.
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
    // The first pack that has the entry wins. A damaged entry throws, and the packs after it are
    // not tried.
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
  // Sorted within each pack only, and an entry that two packs hold appears twice.
  return entries;
}

void Assets::Override(std::string entry, std::string bytes) {
  library.overrides.insert_or_assign(std::move(entry), std::move(bytes));
  ++library.revision;
}

bool Assets::IsOverridden(std::string_view entry) { return library.overrides.contains(entry); }

int Assets::Revision() { return library.revision; }

}  // namespace Engine
