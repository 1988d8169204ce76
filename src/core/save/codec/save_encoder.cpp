/*
 * Turns a save into an object graph, and a graph into Base64 text. The Encode overloads call each
 * other down through the records; each returns a plain value, null, or a reference to an object it
 * has added to the graph. Declared supplies the matching types for the class descriptions, whose
 * members must agree with the values in number and order. ToText needs the graph alone, so the
 * save may change once ToGraph has returned.
 */
#include <map>

#include <fmt/format.h>

#include "core/save/codec/record_table.h"
#include "core/save/codec/save_codec.h"
#include "engine/storage/base64.h"

namespace Drov::SaveCodec {
namespace {

using namespace RecordTable;
namespace Nrbf = Engine::Nrbf;
using Nrbf::Type;
using Nrbf::Value;

constexpr std::string_view kGameLibrary =
    "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Primitives and strings have array kinds of their own and need no class name. Others keep the
// element's kind and add brackets, as in Drov.Utils.DoorState[].
Type ArrayOf(const Type& element) {
  if (element.kind == Type::Kind::Primitive) return {Type::Kind::PrimitiveArray, element.primitive};
  if (element.kind == Type::Kind::String) return {Type::Kind::StringArray};
  return {element.kind, {}, element.className + "[]"};
}

Type ListOf(const Type& element) {
  // The list's name includes its element's library: the game's for a record, the core one for
  // System.Int32.
  const std::string_view library = element.kind == Type::Kind::Class ? kGameLibrary : kCoreLibrary;
  return {Type::Kind::SystemClass,
          {},
          fmt::format("System.Collections.Generic.List`1[[{}, {}]]", element.className, library)};
}

/// The type that the stream declares for a field of type `T`.
template <class T>
struct Declared {
  static Type Get() { return {Type::Kind::Class, {}, std::string(kLayout<T>.name)}; }
};
template <>
struct Declared<bool> {
  static Type Get() { return {Type::Kind::Primitive, Type::Primitive::Boolean, "System.Boolean"}; }
};
template <>
struct Declared<int> {
  static Type Get() { return {Type::Kind::Primitive, Type::Primitive::Int32, "System.Int32"}; }
};
template <>
struct Declared<float> {
  static Type Get() { return {Type::Kind::Primitive, Type::Primitive::Single, "System.Single"}; }
};
template <>
struct Declared<std::string> {
  static Type Get() { return {Type::Kind::String, {}, "System.String"}; }
};
template <class T>
struct Declared<SavedArray<T>> {
  static Type Get() { return ArrayOf(Declared<T>::Get()); }
};
template <class T>
struct Declared<SavedList<T>> {
  static Type Get() { return ListOf(Declared<T>::Get()); }
};
// An optional or shared entry declares the type of its content, since being null or shared shows
// in the value and not in the type.
template <class T>
struct Declared<std::optional<T>> : Declared<T> {};
template <class T>
struct Declared<std::shared_ptr<T>> : Declared<T> {};

template <class Record>
Nrbf::Class DescribeRecord() {
  // The flag marks records to be written in place; in the graph they are objects like the rest.
  Nrbf::Class type{.name = std::string(kLayout<Record>.name), .isValueType = ValueType<Record>};
  if constexpr (std::is_enum_v<Record>) {
    type.members.push_back({std::string(kEnumValue), Declared<int>::Get()});
  }
  ForEachMember<Record>([&]<class Owner, class T>(const Member<Owner, T>& member) {
    type.members.push_back({std::string(member.name), Declared<T>::Get()});
  });
  return type;
}

Nrbf::Class DescribeList(const Type& element) {
  return {.name = ListOf(element).className,
          .members = {{std::string(kListItems), ArrayOf(element)},
                      {std::string(kListSize), Declared<int>::Get()},
                      {std::string(kListVersion), Declared<int>::Get()}},
          .isSystem = true};
}

class Encoder {
 public:
  Nrbf::Graph EncodeRoot(const GameSave& save) {
    // The get cannot fail, because encoding a record always adds an object and never yields null.
    graph_.root = std::get<Nrbf::Reference>(Encode(save));
    return std::move(graph_);
  }

 private:
  Value Encode(bool value) { return value; }
  Value Encode(int value) { return value; }
  Value Encode(float value) { return value; }
  // Empty text becomes null, which the decoder reads back as empty.
  Value Encode(const std::string& text) { return text.empty() ? Value() : graph_.Add(text); }

  template <class Record>
  Value Encode(const Record& record) {
    // One description per record type, shared by all its instances.
    static const auto type = std::make_shared<const Nrbf::Class>(DescribeRecord<Record>());
    Nrbf::Instance instance{type};
    if constexpr (std::is_enum_v<Record>) {
      instance.values.emplace_back(static_cast<int>(record));
    } else {
      ForEachMember<Record>(
          [&](const auto& member) { instance.values.push_back(Encode(record.*member.field)); });
    }
    return graph_.Add(std::move(instance));
  }

  template <class T>
  Value Encode(const SavedArray<T>& array) {
    return array.IsNone() ? Value() : EncodeItems(array);
  }

  template <class T>
  Value Encode(const SavedList<T>& list) {
    static const auto type = std::make_shared<const Nrbf::Class>(DescribeList(Declared<T>::Get()));
    if (list.IsNone()) return {};
    // The values follow the member order of DescribeList: a list of two entries holds its array, 2
    // and 0.
    return graph_.Add(Nrbf::Instance{type, {EncodeItems(list), static_cast<int>(list.size()), 0}});
  }

  template <class T>
  Value Encode(const std::optional<T>& entry) {
    return entry ? Encode(*entry) : Value();
  }

  template <class T>
  Value Encode(const std::shared_ptr<T>& shared) {
    if (!shared) return {};
    // Keyed by address, so a record held by two pointers is added once and referred to twice. The
    // iterator stays valid while nested records add entries of their own, as std::map never moves
    // its nodes.
    const auto [known, isNew] = shared_.try_emplace(shared.get());
    if (isNew) known->second = EncodeAsItsOwnClass(*shared);
    return known->second;
  }

  template <class T>
  Value EncodeAsItsOwnClass(const T& record) {
    // Stays empty unless the object's dynamic type is a listed subclass; the record is then
    // encoded as T itself.
    std::optional<Value> value;
    ForEachSubclass<T>([&]<class Subclass>(std::type_identity<Subclass>) {
      if (const auto* derived = dynamic_cast<const Subclass*>(&record)) value = Encode(*derived);
    });
    return value ? *value : Encode(record);
  }

  template <class T>
  Value EncodeItems(const std::vector<T>& items) {
    Nrbf::Array array{Declared<T>::Get(), items.size()};
    // Null entries are kept, so each item retains its index.
    for (const T& item : items) array.items.push_back(Encode(item));
    return graph_.Add(std::move(array));
  }

  Nrbf::Graph graph_;
  std::map<const void*, Value> shared_;
};

}  // namespace

Nrbf::Graph ToGraph(const GameSave& save) { return Encoder().EncodeRoot(save); }

std::string ToText(const Nrbf::Graph& graph) {
  return Engine::Base64::Encode(Nrbf::Write(graph, kGameLibrary));
}

}  // namespace Drov::SaveCodec
