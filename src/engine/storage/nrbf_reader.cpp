/*
 * Parses a stream in one forward pass into a `Graph`. `ReadGraph` takes the header and then one
 * top-level record after another; `ReadObject` registers each object's id and lets
 * `ReadObjectBody` read the contents, which may recurse through `ReadRecord` into nested objects.
 * Objects may be mentioned before they are defined, so `ids_` gives every id a slot in the graph
 * at first sight, and a last check finds the slots that were never filled. All bytes pass through
 * `Take`, which keeps the offset that error messages report.
 */
#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/storage/nrbf.h"
#include "engine/storage/nrbf_format.h"

namespace Engine::Nrbf {
namespace {

/// How deep records may lie inside one another. Only value types do so in an honest stream.
constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxRank = 32;

/// Nothing is reserved on a count's word: a list grows by what has really been read, so a false
/// count runs into the end of the stream.
class Reader {
 public:
  explicit Reader(std::string_view stream) : stream_(stream), nullAllowance_(stream.size()) {}

  // Good for one call, as it moves the graph out. The header's root id also goes through `ReadId`,
  // so a root that is never defined fails the check after the loop.
  Graph ReadGraph() {
    ReadHeader();
    for (Tag tag = ReadTag(); tag != Tag::MessageEnd; tag = ReadTag()) ReadObject(tag, 0);
    for (const auto& [id, entry] : ids_) {
      if (!entry.defined) Fail(fmt::format("object {} is referred to but missing", id));
    }
    return std::move(graph_);
  }

 private:
  struct Entry {
    Reference reference{};
    bool defined = false;
    /// Set when the object's record described a class, which later records may borrow.
    std::shared_ptr<const Class> describedClass;
  };

  [[noreturn]] void Fail(std::string_view fault) const {
    throw std::runtime_error(fmt::format("{} (byte {})", fault, offset_));
  }

  std::string_view Take(std::size_t count) {
    // Compared with what is left, because `offset_ + count` could overflow for a huge count.
    if (count > stream_.size() - offset_) Fail("the stream ends too early");
    offset_ += count;
    return stream_.substr(offset_ - count, count);
  }

  template <class T>
  T Read() {
    T value;
    // Copied, since a number may lie at any address in the stream, aligned or not.
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

  std::size_t ReadCount() {
    const auto count = Read<std::int32_t>();
    if (count < 0) Fail("a count is negative");
    return count;
  }

  /// The length comes first, seven bits a byte.
  std::string_view ReadText() {
    // The lowest seven bits come first, and a set top bit means that more follow: AC 02 is 0x2C +
    // (2 << 7) = 300. Five bytes can hold 35 bits, hence the wide type.
    std::uint64_t length = 0;
    for (int shift = 0; shift <= 28; shift += 7) {
      const auto byte = Read<std::uint8_t>();
      length |= std::uint64_t{byte & 0x7Fu} << shift;
      // The cap lets the length fit `std::size_t` everywhere. A length that was cut still fails in
      // `Take`, because fewer bytes than the whole stream are left by now.
      if (byte < 0x80) return Take(std::min<std::uint64_t>(length, stream_.size()));
    }
    Fail("a text's length is malformed");
  }

  /// Library records may precede any other, and nothing depends on them.
  Tag ReadTag() {
    Tag tag = Read<Tag>();
    for (; tag == Tag::BinaryLibrary; tag = Read<Tag>()) {
      Read<std::int32_t>();
      ReadText();
    }
    return tag;
  }

  void ReadHeader() {
    if (Read<Tag>() != Tag::SerializedStreamHeader) Fail("the stream has no header");
    graph_.root = ReadId().reference;
    Read<std::int32_t>();
    if (Read<std::int32_t>() != kMajorVersion || Read<std::int32_t>() != kMinorVersion) {
      Fail("the stream's version is unknown");
    }
  }

  /// An id gets its place in the graph when it is first mentioned, defined yet or not.
  Entry& ReadId() {
    // Callers hold on to the returned entry while nested records add more ids. That works because
    // a map never moves its nodes.
    const auto [found, isNew] = ids_.try_emplace(Read<std::int32_t>());
    // An empty string holds the place until `ReadObject` stores the real object.
    if (isNew) found->second.reference = graph_.Add({});
    return found->second;
  }

  Value ReadPrimitive(Type::Primitive type) {
    if (type == Type::Primitive::Boolean) return Read<std::uint8_t>() != 0;
    if (type == Type::Primitive::Int32) return Read<std::int32_t>();
    if (type == Type::Primitive::Single) return Read<float>();
    SkipPrimitive(static_cast<int>(type));
    return OtherPrimitive{};
  }

  void SkipPrimitive(int code) {
    constexpr int kChar = 3;
    constexpr int kDecimal = 5;
    // Pairs of a type's code and its width in bytes. The three types that are kept do not appear,
    // as `ReadPrimitive` deals with them first.
    static const std::map<int, std::size_t> kSizes = {{2, 1},  {6, 8},  {7, 2},  {9, 8},  {10, 1},
                                                      {12, 8}, {13, 8}, {14, 2}, {15, 4}, {16, 8}};
    if (code == kChar) {
      // The leading ones of the first byte tell the length: E2 starts with three, so two more
      // bytes follow. An ASCII letter has none, and `max` turns the -1 into 0.
      Take(std::max(std::countl_one(Read<std::uint8_t>()) - 1, 0));  // The rest of its UTF-8.
    } else if (code == kDecimal) {
      ReadText();
    } else if (kSizes.contains(code)) {
      Take(kSizes.at(code));
    } else {
      Fail(fmt::format("primitive type {} is unknown", code));
    }
  }

  Type::Kind ReadKind() {
    const auto kind = Read<Type::Kind>();
    // The cast from a byte accepts any number, so the range is checked before the kind is used.
    if (kind > Type::Kind::PrimitiveArray) Fail("a member type is unknown");
    return kind;
  }

  void ReadTypeDetails(Type& type) {
    using Kind = Type::Kind;
    if (type.kind == Kind::Primitive || type.kind == Kind::PrimitiveArray) {
      type.primitive = Read<Type::Primitive>();
    }
    if (type.kind == Kind::SystemClass || type.kind == Kind::Class) type.className = ReadText();
    if (type.kind == Kind::Class) Read<std::int32_t>();  // Its library.
  }

  std::shared_ptr<const Class> ReadClass(bool isSystem) {
    Class type{.name = std::string(ReadText()), .isSystem = isSystem};
    for (std::size_t left = ReadCount(); left > 0; --left) {
      type.members.push_back({std::string(ReadText())});
    }
    // The stream holds all the names, then all the kinds, then all the details, so these loops
    // cannot be merged.
    for (Class::Member& member : type.members) member.type.kind = ReadKind();
    for (Class::Member& member : type.members) ReadTypeDetails(member.type);
    if (!isSystem) Read<std::int32_t>();  // Its library.
    return std::make_shared<const Class>(std::move(type));
  }

  /// A value that has a record of its own.
  Value ReadRecord(Tag tag, int depth) {
    if (tag == Tag::ObjectNull) return Null{};
    // The object may still be undefined here; its slot number is already final.
    if (tag == Tag::MemberReference) return ReadId().reference;
    if (tag == Tag::MemberPrimitiveTyped) return ReadPrimitive(Read<Type::Primitive>());
    return ReadObject(tag, depth + 1);
  }

  Instance ReadInstance(std::shared_ptr<const Class> type, int depth) {
    // Null if the id is new, or if it belongs to a string, an array or an object that borrowed its
    // own class.
    if (!type) Fail("an object borrows a class that was never described");
    Instance instance{std::move(type)};
    for (const Class::Member& member : instance.type->members) {
      instance.values.push_back(member.type.kind == Type::Kind::Primitive
                                    ? ReadPrimitive(member.type.primitive)
                                    : ReadRecord(ReadTag(), depth));
    }
    return instance;
  }

  /// How many nulls the record stands for; none for a record of another kind.
  std::optional<std::size_t> ReadNulls(Tag tag) {
    if (tag == Tag::ObjectNull) return 1;
    if (tag == Tag::ObjectNullMultiple256) return Read<std::uint8_t>();
    if (tag == Tag::ObjectNullMultiple) return ReadCount();
    return std::nullopt;
  }

  /// Five bytes can stand for two billion nulls. Those at the end, a list's spare capacity, are
  /// not kept; those between items are charged against the stream's size.
  Array ReadItems(Array array, int depth) {
    // Runs of nulls advance `index` but not `items`. With length 5, an item, three nulls and an
    // item: the run moves `index` from 1 to 4, the gap of 3 is charged, `items` is resized to 4
    // and the last item becomes the fifth.
    for (std::size_t index = 0; index < array.length;) {
      if (array.elementType.kind == Type::Kind::Primitive) {
        array.items.push_back(ReadPrimitive(array.elementType.primitive));
        ++index;
        continue;
      }
      const Tag tag = ReadTag();
      if (const auto nulls = ReadNulls(tag)) {
        // `index` never exceeds the length, so the subtraction cannot wrap.
        if (*nulls > array.length - index) Fail("a run of nulls overflows its array");
        index += *nulls;
        continue;
      }
      const std::size_t gap = index - array.items.size();
      if (gap > nullAllowance_) Fail("an array is too long for so short a stream");
      nullAllowance_ -= gap;
      array.items.resize(index++);
      array.items.push_back(ReadRecord(tag, depth));
    }
    return array;
  }

  /// An array of several dimensions reads as one long row.
  Array ReadArrayHead() {
    const auto shape = Read<ArrayShape>();
    const std::size_t rank = ReadCount();
    if (shape > ArrayShape::RectangularOffset || rank == 0 || rank > kMaxRank) {
      Fail("an array's shape is unknown");
    }
    std::uint64_t length = 1;
    for (std::size_t dimension = 0; dimension < rank; ++dimension) {
      length *= ReadCount();
      // Checked after each factor: two numbers below 2^31 multiply to less than 2^62, so the
      // product cannot overflow before the check.
      if (length > std::numeric_limits<std::int32_t>::max()) Fail("an array is too long");
    }
    // The lower bounds are skipped; items are numbered from zero.
    if (shape >= ArrayShape::SingleOffset) Take(rank * sizeof(std::int32_t));
    Array array{{ReadKind()}, length};
    ReadTypeDetails(array.elementType);
    return array;
  }

  Object ReadObjectBody(Tag tag, Entry& entry, int depth) {
    switch (tag) {
      case Tag::BinaryObjectString:
        return std::string(ReadText());
      case Tag::ClassWithId:
        return ReadInstance(ReadId().describedClass, depth);
      case Tag::ClassWithMembersAndTypes:
      case Tag::SystemClassWithMembersAndTypes:
        // Stored before the instance is read, so that objects nested in its members can already
        // borrow the class.
        entry.describedClass = ReadClass(tag == Tag::SystemClassWithMembersAndTypes);
        return ReadInstance(entry.describedClass, depth);
      case Tag::BinaryArray:
        return ReadItems(ReadArrayHead(), depth);
      case Tag::ArraySingleObject:
        return ReadItems({{Type::Kind::Object}, ReadCount()}, depth);
      case Tag::ArraySingleString:
        return ReadItems({{Type::Kind::String}, ReadCount()}, depth);
      case Tag::ArraySinglePrimitive: {
        // Read in a statement of its own because the stream puts the length before the element
        // type, while the braces below would evaluate them the other way round.
        const std::size_t length = ReadCount();
        return ReadItems({{Type::Kind::Primitive, Read<Type::Primitive>()}, length}, depth);
      }
      default:
        Fail(fmt::format("a record of type {} is out of place", static_cast<int>(tag)));
    }
  }

  Reference ReadObject(Tag tag, int depth) {
    if (depth > kMaxDepth) Fail("records are nested too deeply");
    Entry& entry = ReadId();
    if (entry.defined) Fail("two objects have the same id");
    // Set before the body is read, so a nested record that repeats the id is refused too.
    entry.defined = true;
    Object object = ReadObjectBody(tag, entry, depth);
    // The slot is looked up only now, since nested records may have made the vector reallocate.
    graph_.objects[static_cast<std::size_t>(entry.reference)] = std::move(object);
    return entry.reference;
  }

  std::string_view stream_;
  std::size_t offset_ = 0;
  // Shared by all arrays of the stream, so many small gaps cannot add up to more than one large
  // one.
  std::size_t nullAllowance_;
  std::map<std::int32_t, Entry> ids_;
  Graph graph_;
};

}  // namespace

Graph Read(std::string_view stream) { return Reader(stream).ReadGraph(); }

}  // namespace Engine::Nrbf
