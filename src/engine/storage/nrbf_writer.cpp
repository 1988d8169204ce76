/*
 * Serialises a graph into one string, starting at the root and following references. `PutReferred`
 * decides for each referenced object whether it is written in place or put into `waiting_`, which
 * the loop in `WriteGraph` works off in order. `ids_` records which objects have been met, so
 * shared objects and cycles turn into references, while objects that the root does not lead to are
 * left out. A class is described in full once, with its first instance, and later ones point to
 * that record.
 */
#include <map>
#include <queue>
#include <stdexcept>

#include "engine/storage/nrbf.h"
#include "engine/storage/nrbf_format.h"

namespace Engine::Nrbf {
namespace {

constexpr std::int32_t kRootId = 1;
// Objects and the library share one range of ids. As `lastId_` starts here, the first object after
// the root gets 3.
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoHeaders = -1;

/// Strings and value types stand where they are first used; every other object is referred to by
/// id and follows later, breadth first.
class Writer {
 public:
  explicit Writer(const Graph& graph) : graph_(graph), ids_(graph.objects.size()) {}

  std::string WriteGraph(std::string_view library) {
    // `Put` writes each argument in the width of its type, so changing the type of a constant
    // changes the format.
    Put(Tag::SerializedStreamHeader, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
    Put(Tag::BinaryLibrary, kLibraryId);
    PutText(library);
    // Set before the loop, so a reference back to the root finds an id and does not queue it
    // again.
    IdOf(graph_.root) = kRootId;
    for (waiting_.push(graph_.root); !waiting_.empty(); waiting_.pop()) {
      PutObject(waiting_.front());
    }
    Put(Tag::MessageEnd);
    return std::move(stream_);
  }

 private:
  template <class... Fields>
  void Put(Fields... fields) {
    (stream_.append(reinterpret_cast<const char*>(&fields), sizeof fields), ...);
  }

  void PutCount(std::size_t count) { Put(static_cast<std::int32_t>(count)); }

  void PutText(std::string_view text) {
    std::size_t length = text.size();
    // The cast keeps the lowest eight bits, with the top one set as the sign that more follow. A
    // length of 200 becomes C8 01.
    for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
    Put(static_cast<std::uint8_t>(length));
    stream_ += text;
  }

  // `at` throws for a reference outside the graph, which `Graph::operator[]` does not check.
  std::int32_t& IdOf(Reference reference) { return ids_.at(static_cast<std::size_t>(reference)); }

  void PutTypeDetails(const Type& type) {
    using Kind = Type::Kind;
    if (type.kind == Kind::Primitive || type.kind == Kind::PrimitiveArray) Put(type.primitive);
    if (type.kind == Kind::SystemClass || type.kind == Kind::Class) PutText(type.className);
    if (type.kind == Kind::Class) Put(kLibraryId);
  }

  void PutClass(const Class& type, std::int32_t id) {
    Put(type.isSystem ? Tag::SystemClassWithMembersAndTypes : Tag::ClassWithMembersAndTypes, id);
    PutText(type.name);
    PutCount(type.members.size());
    for (const Class::Member& member : type.members) PutText(member.name);
    for (const Class::Member& member : type.members) Put(member.type.kind);
    for (const Class::Member& member : type.members) PutTypeDetails(member.type);
    if (!type.isSystem) Put(kLibraryId);
  }

  void PutPrimitive(Type::Primitive type, const Value& value) {
    switch (type) {
      case Type::Primitive::Boolean:
        return Put(static_cast<std::uint8_t>(std::get<bool>(value)));
      case Type::Primitive::Int32:
        return Put(std::get<std::int32_t>(value));
      case Type::Primitive::Single:
        return Put(std::get<float>(value));
      default:
        throw std::invalid_argument("A primitive of this type cannot be written");
    }
  }

  void PutReferred(Reference reference) {
    // `ids_` never changes its size, so this reference survives the nested calls below.
    std::int32_t& id = IdOf(reference);
    if (id != 0) return Put(Tag::MemberReference, id);
    id = ++lastId_;
    const auto* instance = std::get_if<Instance>(&graph_[reference]);
    if (instance && instance->type->isValueType) {
      id = -id;  // Tells a reader that nothing refers to it.
      // Reads the id back through `IdOf`, so it must have its final sign by now. Only value types
      // nest further, so other objects, however long their chain, do not deepen the recursion.
      PutObject(reference);
    } else if (std::holds_alternative<std::string>(graph_[reference])) {
      PutObject(reference);
    } else {
      waiting_.push(reference);
      Put(Tag::MemberReference, id);
    }
  }

  void PutValue(const Type& type, const Value& value) {
    // The declared type alone tells a reader what follows, so primitives carry no tag. A value of
    // another type makes `std::get` throw.
    if (type.kind == Type::Kind::Primitive) return PutPrimitive(type.primitive, value);
    if (std::holds_alternative<Null>(value)) return Put(Tag::ObjectNull);
    PutReferred(std::get<Reference>(value));
  }

  void PutObject(const std::string& text, std::int32_t id) {
    Put(Tag::BinaryObjectString, id);
    PutText(text);
  }

  void PutObject(const Instance& instance, std::int32_t id) {
    const Class& type = *instance.type;
    // Classes are matched by name alone: two with the same name must have the same members, or
    // later instances are read with the wrong layout.
    const auto [described, isNew] = describedAt_.try_emplace(type.name, id);
    if (isNew) {
      PutClass(type, id);
    } else {
      Put(Tag::ClassWithId, id, described->second);
    }
    for (std::size_t index = 0; index < type.members.size(); ++index) {
      // `at` throws if the instance has fewer values than its class has members.
      PutValue(type.members[index].type, instance.values.at(index));
    }
  }

  void PutObject(const Array& array, std::int32_t id) {
    const Type& type = array.elementType;
    const auto length = static_cast<std::int32_t>(array.length);
    if (type.kind == Type::Kind::Primitive) {
      Put(Tag::ArraySinglePrimitive, id, length, type.primitive);
    } else if (type.kind == Type::Kind::String) {
      Put(Tag::ArraySingleString, id, length);
    } else {
      constexpr std::int32_t kRank = 1;
      Put(Tag::BinaryArray, id, ArrayShape::Single, kRank, length, type.kind);
      PutTypeDetails(type);
    }
    for (const Value& item : array.items) PutValue(type, item);
    // One record covers the whole tail: an array of eight objects with three items ends in a run
    // of five nulls.
    if (array.items.size() < array.length) {
      Put(Tag::ObjectNullMultiple);
      PutCount(array.length - array.items.size());
    }
  }

  void PutObject(Reference reference) {
    // The type that the variant holds picks the overload above.
    std::visit([&](const auto& object) { PutObject(object, IdOf(reference)); }, graph_[reference]);
  }

  const Graph& graph_;
  /// By reference; 0 until the object is first met.
  std::vector<std::int32_t> ids_;
  std::int32_t lastId_ = kLibraryId;
  /// By class name, the id of the object whose record describes the class.
  std::map<std::string_view, std::int32_t> describedAt_;
  std::queue<Reference> waiting_;
  std::string stream_;
};

}  // namespace

std::string Write(const Graph& graph, std::string_view library) {
  return Writer(graph).WriteGraph(library);
}

}  // namespace Engine::Nrbf
