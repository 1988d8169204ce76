#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Object graphs in the MS-NRBF binary format. A graph is inert data: reading a stream makes
/// nothing of the classes that it names.
namespace Engine::Nrbf {

/// An index into `Graph::objects`.
enum class Reference : std::uint32_t {};
using Null = std::monostate;
/// A primitive of a type that is read past but not kept.
struct OtherPrimitive {};
using Value = std::variant<Null, bool, std::int32_t, float, Reference, OtherPrimitive>;

/// The declared type of a member or of an array's elements.
struct Type {
  enum class Kind : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
  };
  enum class Primitive : std::uint8_t { None = 0, Boolean = 1, Int32 = 8, Single = 11 };

  Kind kind = Kind::Object;
  /// For `Primitive` and `PrimitiveArray`.
  Primitive primitive = Primitive::None;
  /// For `SystemClass` and `Class`; an array of a class is a class whose name ends in "[]".
  std::string className;
};

struct Class {
  struct Member {
    std::string name;
    Type type;
  };

  std::string name;
  std::vector<Member> members;
  /// Belongs to the core library rather than the application's.
  bool isSystem = false;
  /// Instances are written in place, so each must have one referrer. A stream does not tell this.
  bool isValueType = false;
};

struct Instance {
  std::shared_ptr<const Class> type;
  /// One for each member of the class.
  std::vector<Value> values;
};

struct Array {
  Type elementType;
  std::size_t length = 0;
  /// May stop short of `length`: the rest are null.
  std::vector<Value> items;
};

using Object = std::variant<std::string, Instance, Array>;

struct Graph {
  std::vector<Object> objects;
  Reference root{};

  Reference Add(Object object) {
    objects.push_back(std::move(object));
    return static_cast<Reference>(objects.size() - 1);
  }
  const Object& operator[](Reference reference) const {
    return objects[static_cast<std::size_t>(reference)];
  }
};

/// Safe for any bytes: time and memory stay in proportion to their number, and every reference of
/// the result leads to an object. Throws std::runtime_error, naming the fault and its offset.
Graph Read(std::string_view stream);

/// Lays the records out as the standard serialiser does. Every class that is not the core
/// library's is said to belong to `library`.
std::string Write(const Graph& graph, std::string_view library);

}  // namespace Engine::Nrbf
