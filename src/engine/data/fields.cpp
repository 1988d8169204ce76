/*
 * Matches names in data with the entries that describe a type. `Read` takes an object's members in
 * file order, and `ReadField` lets the entry of that name write through the `void*`. Inherited
 * entries wrap those of the base and convert the pointer first, so each entry sees the type it was
 * written for.
 */
#include "engine/data/fields.h"

#include <fmt/format.h>

namespace Engine {
namespace {

/// From the back, so that a class's own entry hides its base's.
template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& entries, std::string_view name) {
  // This relies on `Inherit` being called before the class adds its own entries.
  const auto found = std::find_if(entries.rbegin(), entries.rend(),
                                  [name](const Entry& entry) { return entry.name == name; });
  return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

FieldTable::FieldTable() = default;
FieldTable::FieldTable(FieldTable&&) noexcept = default;
FieldTable::~FieldTable() = default;
void FieldTable::Add(const Field& field) { fields.push_back(field); }
void FieldTable::Add(const Action& action) { actions.push_back(action); }
void FieldTable::Add(const Property& property) { properties.push_back(property); }

// Fields that the data leaves out keep their value; a key given twice is read twice, and the later
// one wins.
void FieldTable::Read(void* target, const DataNode& node) const {
  for (const auto& [key, value] : node.Members()) ReadField(target, node, key, value);
}

void FieldTable::ReadField(void* target, const DataNode& node, std::string_view key,
                           const Json& value) const {
  if (const Field* field = FindEntry(fields, key)) {
    field->read(target, node.Child(value, key));
  } else if (!node.IgnoresUnknownKeys()) {
    std::vector<std::string_view> names;
    for (const Field& known : fields) names.push_back(known.name);
    node.Fail(fmt::format("unknown field \"{}\"; the fields are: {}", key, fmt::join(names, ", ")));
  }
}

const FieldTable::Action* FieldTable::FindAction(std::string_view name) const {
  return FindEntry(actions, name);
}

const FieldTable::Property* FieldTable::FindProperty(std::string_view name) const {
  return FindEntry(properties, name);
}

void FieldTable::Inherit(const FieldTable& base, void* (*upcast)(void*)) {
  for (const Field& field : base.fields) {
    // Refers to the base's entry instead of copying it, so `base` must outlive this table and stay
    // unchanged. `FieldsOf` passes a static constant one.
    fields.push_back({field.name, [&field, upcast](void* self, const DataNode& node) {
                        field.read(upcast(self), node);
                      }});
  }
  for (const Action& action : base.actions) {
    actions.push_back({action.name, [&action, upcast](const DataNode& node) -> BoundAction {
                         // The argument is read here, once, while the upcast waits for the call,
                         // when the object is known.
                         return
                             [call = action.bind(node), upcast](void* self) { call(upcast(self)); };
                       }});
  }
  for (const Property& property : base.properties) {
    // `read` needs no wrapper, as it takes no object.
    properties.push_back({property.name, property.read,
                          [&property, upcast](void* self) { return property.get(upcast(self)); },
                          [&property, upcast](void* self, const Value& value) {
                            // When `value` is a call, it expects the base's pointer too; the
                            // base's `set` runs it with the converted one.
                            property.set(upcast(self), value);
                          }});
  }
}

}  // namespace Engine
