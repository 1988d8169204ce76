#include <map>
#include <stdexcept>
#include <typeindex>

#include <fmt/format.h>

#include "core/save/codec/record_table.h"
#include "core/save/codec/save_codec.h"
#include "engine/storage/base64.h"

namespace Drov::SaveCodec {
namespace {

using namespace RecordTable;
namespace Nrbf = Engine::Nrbf;
using Nrbf::Value;

/// An object is copied for everyone who refers to it, so a small graph could unfold into a huge
/// save. It may grow to this many times its own weight; an honest one comes nowhere near.
constexpr std::size_t kMaxGrowth = 32;

/// Roughly the values that an object holds.
std::size_t Weight(const Nrbf::Object& object) {
  if (const auto* instance = std::get_if<Nrbf::Instance>(&object)) {
    return 1 + instance->values.size();
  }
  if (const auto* array = std::get_if<Nrbf::Array>(&object)) return 1 + array->items.size();
  return 1 + std::get<std::string>(object).size() / sizeof(Value);
}

bool IsNull(const Value& value) { return std::holds_alternative<Nrbf::Null>(value); }

/// Null when the class has no such member.
Value FindMember(const Nrbf::Instance& instance, std::string_view name) {
  const auto& members = instance.type->members;
  const auto found = std::ranges::find(members, name, &Nrbf::Class::Member::name);
  return found == members.end() ? Value() : instance.values[found - members.begin()];
}

/// Follows the fields of the game's records, not the graph. No record holds one of its own kind,
/// so no cycle can be entered, and objects that no field leads to are never looked at.
class Decoder {
 public:
  explicit Decoder(const Nrbf::Graph& graph) : graph_(graph) {
    for (const Nrbf::Object& object : graph.objects) allowance_ += kMaxGrowth * Weight(object);
  }

  GameSave DecodeRoot() {
    GameSave save;
    Decode(graph_.root, save);
    return save;
  }

 private:
  [[noreturn]] void Fail(std::string_view fault) const {
    throw std::runtime_error(fmt::format("{} {}", place_, fault));
  }

  void Charge(std::size_t weight) {
    if (weight > allowance_) Fail("holds more than so short a stream can justify");
    allowance_ -= weight;
  }

  template <class Kind>
  const Kind& Follow(const Value& value) {
    const auto* reference = std::get_if<Nrbf::Reference>(&value);
    const Kind* object = reference ? std::get_if<Kind>(&graph_[*reference]) : nullptr;
    if (!object) Fail("is of the wrong type");
    Charge(Weight(graph_[*reference]));
    return *object;
  }

  template <class T>
  T Primitive(const Value& value) const {
    if (IsNull(value)) return {};
    if (!std::holds_alternative<T>(value)) Fail("is of the wrong type");
    return std::get<T>(value);
  }

  void Decode(const Value& value, bool& field) { field = Primitive<bool>(value); }
  void Decode(const Value& value, int& field) { field = Primitive<int>(value); }
  void Decode(const Value& value, float& field) { field = Primitive<float>(value); }
  void Decode(const Value& value, std::string& text) {
    if (!IsNull(value)) text = Follow<std::string>(value);
  }

  template <class Record>
  void Decode(const Value& value, Record& record) {
    if (IsNull(value)) return;
    const auto& instance = Follow<Nrbf::Instance>(value);
    if (instance.type->name != kLayout<Record>.name) {
      Fail(fmt::format("is not a {}", kLayout<Record>.name));
    }
    if constexpr (std::is_enum_v<Record>) {
      record = static_cast<Record>(Primitive<int>(FindMember(instance, kEnumValue)));
    } else {
      const std::string_view outer = place_;
      ForEachMember<Record>([&](const auto& member) {
        place_ = member.name;
        Decode(FindMember(instance, member.name), record.*member.field);
      });
      place_ = outer;
    }
  }

  /// Entries are matched to a room's objects by index, so the null ones keep their places.
  template <class T>
  void Decode(const Value& value, SavedArray<T>& array) {
    array.SetNone(IsNull(value));
    if (IsNull(value)) return;
    const auto& stored = Follow<Nrbf::Array>(value);
    Charge(stored.length - stored.items.size());
    array.resize(stored.length);
    for (std::size_t index = 0; index < stored.items.size(); ++index) {
      Decode(stored.items[index], array[index]);
    }
  }

  /// A list is known by its members: its class name differs from one runtime to the next.
  template <class T>
  void Decode(const Value& value, SavedList<T>& list) {
    list.SetNone(IsNull(value));
    if (IsNull(value)) return;
    const auto& instance = Follow<Nrbf::Instance>(value);
    const auto& stored = Follow<Nrbf::Array>(FindMember(instance, kListItems));
    const auto size = static_cast<std::size_t>(Primitive<int>(FindMember(instance, kListSize)));
    if (size > stored.length) Fail("claims a size that its items do not have");
    for (std::size_t index = 0; index < std::min(size, stored.items.size()); ++index) {
      if (!IsNull(stored.items[index])) Decode(stored.items[index], list.emplace_back());
    }
  }

  template <class T>
  void Decode(const Value& value, std::optional<T>& entry) {
    if (!IsNull(value)) Decode(value, entry.emplace());
  }

  /// Two references to one object give one record.
  template <class T>
  void Decode(const Value& value, std::shared_ptr<T>& shared) {
    if (IsNull(value)) return;
    const std::string& className = Follow<Nrbf::Instance>(value).type->name;
    std::shared_ptr<void>& known = shared_[{std::get<Nrbf::Reference>(value), typeid(T)}];
    if (!known) known = MakeAsItsOwnClass<T>(value, className);
    shared = std::static_pointer_cast<T>(known);
  }

  template <class T>
  std::shared_ptr<T> MakeAsItsOwnClass(const Value& value, std::string_view className) {
    std::shared_ptr<T> record;
    ForEachSubclass<T>([&]<class Subclass>(std::type_identity<Subclass>) {
      if (className == kLayout<Subclass>.name) record = Make<Subclass>(value);
    });
    return record ? record : Make<T>(value);
  }

  template <class T>
  std::shared_ptr<T> Make(const Value& value) {
    auto record = std::make_shared<T>();
    Decode(value, *record);
    return record;
  }

  const Nrbf::Graph& graph_;
  std::size_t allowance_ = 0;
  /// The member being read, for errors.
  std::string_view place_ = "the root object";
  std::map<std::pair<Nrbf::Reference, std::type_index>, std::shared_ptr<void>> shared_;
};

}  // namespace

GameSave FromGraph(const Nrbf::Graph& graph) { return Decoder(graph).DecodeRoot(); }

GameSave Decode(std::string_view text) {
  return FromGraph(Nrbf::Read(Engine::Base64::Decode(text)));
}

}  // namespace Drov::SaveCodec
