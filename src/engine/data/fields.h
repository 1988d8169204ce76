#pragma once

#include <functional>
#include <type_traits>
#include <variant>

#include "engine/base/closure.h"
#include "engine/data/data_node.h"

namespace Engine {

/// What data may say about one type. The `void*` of every entry is a pointer to that very type.
struct FieldTable {
  struct Field {
    std::string_view name;
    Closure<void(void*, const DataNode&)> read;
  };

  /// A call whose argument has been read already.
  using BoundAction = std::function<void(void*)>;
  struct Action {
    std::string_view name;
    /// Reads the argument, which is null when the data gives none.
    Closure<BoundAction(const DataNode&)> bind;
  };

  /// A float, a `Vec2` or a `Color`, which can be blended, or else a call that sets the value.
  using Value = std::variant<float, Vec2, Color, BoundAction>;
  struct Property {
    std::string_view name;
    Closure<Value(const DataNode&)> read;
    Closure<Value(void*)> get;
    Closure<void(void*, const Value&)> set;
  };

  // Out of line, like Add, to keep them out of every file that describes a type.
  FieldTable();
  FieldTable(FieldTable&&) noexcept;
  ~FieldTable();
  void Add(const Field& field);
  void Add(const Action& action);
  void Add(const Property& property);

  /// Reads every member of a JSON object into the field of its name.
  void Read(void* target, const DataNode& node) const;
  void ReadField(void* target, const DataNode& node, std::string_view key, const Json& value) const;
  const Action* FindAction(std::string_view name) const;
  const Property* FindProperty(std::string_view name) const;
  /// Takes over the entries of a base class; `upcast` turns this type's pointer into the base's.
  void Inherit(const FieldTable& base, void* (*upcast)(void*));

  std::vector<Field> fields;
  std::vector<Action> actions;
  std::vector<Property> properties;
};

template <class T>
const FieldTable& FieldsOf();

/// The table that a record or a component fills in once, in its
/// `static void Describe(Engine::Fields<T>& fields)`. Names must be literals.
template <class T>
class Fields {
 public:
  explicit Fields(FieldTable& table) : table_(table) {}

  /// Everything that a base class describes.
  template <class Base>
  Fields& Inherit() {
    table_.Inherit(FieldsOf<Base>(),
                   [](void* self) -> void* { return static_cast<Base*>(&Cast(self)); });
    return *this;
  }

  /// A data member that data may set.
  template <class Value, class Class>
  requires(!std::is_function_v<Value>) Fields& Add(std::string_view name, Value Class::*member) {
    table_.Add(FieldTable::Field{
        name, [member](void* self, const DataNode& node) { ReadData(node, Cast(self).*member); }});
    return *this;
  }
  /// The same through a setter. On a component it runs before `Awake`.
  template <class Value, class Class>
  Fields& Add(std::string_view name, void (Class::*setter)(Value)) {
    table_.Add(FieldTable::Field{name, [setter](void* self, const DataNode& node) {
                                   (Cast(self).*setter)(node.As<std::decay_t<Value>>());
                                 }});
    return *this;
  }

  /// A field that clips may animate too.
  template <class Value, class Class>
  Fields& Animatable(std::string_view name, Value Class::*member) {
    AddProperty<Value>(
        name, [member](T& self) { return self.*member; },
        [member](T& self, const Value& value) { self.*member = value; });
    return Add(name, member);
  }
  template <class Getter, class Value, class Class>
  Fields& Animatable(std::string_view name, Getter getter, void (Class::*setter)(Value)) {
    AddProperty<std::decay_t<Value>>(name, std::mem_fn(getter), std::mem_fn(setter));
    return Add(name, setter);
  }

  /// A method that buttons and clip events may call by name. It takes one readable value or none.
  template <class Result, class Class, class... Argument>
  Fields& Action(std::string_view name, Result (Class::*method)(Argument...)) {
    return AddAction<Argument...>(name, method);
  }
  template <class Result, class Class, class... Argument>
  Fields& Action(std::string_view name, Result (Class::*method)(Argument...) const) {
    return AddAction<Argument...>(name, method);
  }
  /// The same for a lambda that takes `T&` and then `Argument`, if one is named.
  template <class... Argument, class Function>
  requires(!std::is_member_pointer_v<Function>) Fields& Action(std::string_view name,
                                                               Function function) {
    return AddAction<Argument...>(name, function);
  }

 private:
  static T& Cast(void* self) { return *static_cast<T*>(self); }

  template <class... Argument, class Function>
  Fields& AddAction(std::string_view name, Function function) {
    static_assert(sizeof...(Argument) <= 1, "pass several values as one record");
    const auto bind = [function](const DataNode& node) -> FieldTable::BoundAction {
      if (sizeof...(Argument) == 0 && !node.Value().IsNull()) node.Fail("takes no argument");
      return [function, ... argument = node.As<std::decay_t<Argument>>()](void* self) {
        std::invoke(function, Cast(self), argument...);
      };
    };
    table_.Add(FieldTable::Action{name, bind});
    return *this;
  }

  template <class V, class Get, class Set>
  void AddProperty(std::string_view name, Get get, Set set) {
    constexpr bool kBlends =
        std::is_same_v<V, float> || std::is_same_v<V, Vec2> || std::is_same_v<V, Color>;
    const auto wrap = [=](const V& value) -> FieldTable::Value {
      if constexpr (kBlends) {
        return value;
      } else {
        return FieldTable::BoundAction([set, value](void* self) { set(Cast(self), value); });
      }
    };
    table_.Add(FieldTable::Property{name,
                                    [wrap](const DataNode& node) { return wrap(node.As<V>()); },
                                    [wrap, get](void* self) { return wrap(get(Cast(self))); },
                                    [=](void* self, const FieldTable::Value& value) {
                                      if constexpr (kBlends) {
                                        set(Cast(self), std::get<V>(value));
                                      } else {
                                        std::get<FieldTable::BoundAction>(value)(self);
                                      }
                                    }});
  }

  FieldTable& table_;
};

/// `T` has a table of its own, as opposed to one that it merely inherits.
template <class T>
concept Described = requires(Fields<T>& fields) {
  T::Describe(fields);
};

namespace Detail {
template <class Base>
Base* DescribedBase(void (*)(Fields<Base>&));
}

/// A class without a `Describe` of its own has the table of its nearest base that has one.
template <class T>
const FieldTable& FieldsOf() {
  static const FieldTable table = [] {
    FieldTable made;
    Fields<T> fields(made);
    if constexpr (Described<T>) {
      T::Describe(fields);
    } else if constexpr (requires { Detail::DescribedBase(&T::Describe); }) {
      using Base = std::remove_pointer_t<decltype(Detail::DescribedBase(&T::Describe))>;
      fields.template Inherit<Base>();
    }
    return made;
  }();
  return table;
}

template <Described T>
void ReadData(const DataNode& node, T& record) {
  FieldsOf<T>().Read(&record, node);
}

}  // namespace Engine
