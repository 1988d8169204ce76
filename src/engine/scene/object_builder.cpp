/*
 * Builds trees of objects from JSON, holds them inactive and then wakes them together. `Add`
 * creates the objects and components, `ReadFields` walks the same descriptions again to fill the
 * components in, and `Wake` or `CheckData` comes last. The second walk finds its targets by
 * position, so objects and components must stay in the order in which `Populate` made them.
 */
#include "engine/scene/object_builder.h"

#include <fmt/format.h>

namespace Engine {
namespace {

/// Errors name a child by its name, which means more to an author than its index.
template <class Visit>
void ForEachChild(const DataNode& node, Visit visit) {
  if (!node.Has("children")) return;
  int index = 0;
  for (const Json& child : node["children"].Items()) {
    const Json* name = child.Find("name");
    visit(index++, node.Child(child, name && name->AsString() ? std::string_view(*name->AsString())
                                                              : "(unnamed)"));
  }
}

const Json::Members& ComponentsOf(const DataNode& node) {
  // Static, because a reference to it is returned.
  static const Json::Members none;
  const Json* components = node.Value().Find("components");
  return components && components->AsObject() ? *components->AsObject() : none;
}

/// Reads the members of a JSON object through `table`, but for those that the builder handles.
void ReadExcept(const FieldTable& table, void* target, const DataNode& node,
                std::initializer_list<std::string_view> reserved) {
  for (const auto& [key, value] : node.Members()) {
    if (std::ranges::find(reserved, key) == reserved.end())
      table.ReadField(target, node, key, value);
  }
}

}  // namespace

ObjectBuilder::~ObjectBuilder() {
  // `Wake` empties `trees_`, so a tree still listed here was never woken.
  for (const Tree& tree : trees_) tree.root->DestroyNow();
}

Object* ObjectBuilder::Add(const Json& description, std::string_view file, Object* parent) {
  Object* root = Object::Create("", parent);
  root->dormant_ = true;
  // `Create` took the flag from the parent. It must be cleared before `Populate`, since children
  // copy it and an added component is refreshed at once.
  root->activeInHierarchy_ = false;
  // Listed before it is populated, so that the destructor also removes a tree whose data throws
  // halfway.
  trees_.push_back({root, &description, file});
  Populate(*root, DataNode(description, file));
  return root;
}

void ObjectBuilder::Populate(Object& object, const DataNode& node) {
  ReadExcept(FieldsOf<Object>(), &object, node, {"components", "children"});
  for (const auto& [key, fields] : ComponentsOf(node)) {
    // "Type#label" lets an object carry several components of one type.
    object.Add(ComponentTable::Get(std::string_view(key).substr(0, key.find('#')), node));
  }
  ForEachChild(node,
               [&](int, const DataNode& child) { Populate(*Object::Create("", &object), child); });
}

void ObjectBuilder::ReadFields() {
  for (const Tree& tree : trees_) ReadFields(*tree.root, DataNode(*tree.description, tree.file));
}

void ObjectBuilder::ReadFields(Object& object, const DataNode& node) {
  std::size_t index = 0;
  for (const auto& [key, value] : ComponentsOf(node)) {
    // `Populate` added one component per key in this same order, so the index fits: keys "A",
    // "A#2" and "B" are components 0, 1 and 2.
    Component* component = object.Components()[index++].get();
    DataNode fields = node.Child(value, key);
    fields.SetSelf(&object);
    ReadExcept(component->Type().fields(), component->Type().self(component), fields, {"enabled"});
    if (fields.Has("enabled")) component->SetEnabled(fields["enabled"].As<bool>());
  }
  ForEachChild(node, [&](int i, const DataNode& child) { ReadFields(*object.Child(i), child); });
}

void ObjectBuilder::Wake() {
  // Everything counts as active before anything wakes, so the first object can find the last.
  std::vector<Component*> woken;
  for (const Tree& tree : std::exchange(trees_, {})) {
    Object& root = *tree.root;
    // Its destruction is already queued or done, so it stays dormant.
    if (root.doomed_) continue;
    root.dormant_ = false;
    root.MarkActive(!root.parent_ || root.parent_->activeInHierarchy_, woken);
  }
  Object::Refresh(woken);
}

void ObjectBuilder::CheckData() {
  for (const Tree& tree : trees_) {
    for (Component* component : tree.root->GetAllInChildren<Component>(Include::Inactive)) {
      try {
        component->CheckData();
      } catch (const DataError& error) {
        // The component's own message names neither the file nor the object's path, so both are
        // added here.
        throw DataError(
            fmt::format("{} at {}: {}", tree.file, component->Self()->Path(), error.what()));
      }
    }
  }
}

}  // namespace Engine
