/*
 * Resolves templates, which may extend one another, into plain descriptions and builds objects
 * from them. `Description` parses an entry, has `ResolveExtends` lay it over its base and keeps
 * the result in the cache, where a null entry marks one still in work. Instances then go through
 * an `ObjectBuilder`, which only points to the description, so a shared pointer holds it
 * meanwhile.
 */
#include "engine/scene/template.h"

#include <fmt/format.h>

#include "engine/scene/object_builder.h"
#include "engine/storage/pack.h"

namespace Engine {
namespace {

constexpr std::string_view kFolder = "assets/prefabs/dynamic";
constexpr std::string_view kExtension = ".prefab";

/// Holds null for a template that is being resolved.
AssetCache<Json>::Map& Cache() {
  static AssetCache<Json> cache;
  return cache.Entries();
}

void LayOver(Json& base, const DataNode& patch);

/// Components are matched by key and overridden field by field; null removes one.
void LayComponentsOver(Json& components, const DataNode& patch) {
  for (const Json::Member& member : patch.Members()) {
    // A missing key appears here as null, so a new component starts without fields, and removing
    // one that the base lacks leaves no trace.
    Json& fields = components[member.first];
    if (member.second.IsNull()) {
      std::erase_if(*components.AsObject(), [&](const auto& m) { return m.first == member.first; });
      continue;
    }
    if (fields.IsNull()) fields = Json::Members{};
    const DataNode overrides = patch.Child(member.second, member.first);
    // Null as a field is stored like any other value. A base with x 1 and y 2, overridden by y 5,
    // gives x 1 and y 5.
    for (const auto& [field, value] : overrides.Members()) fields[field] = value;
  }
}

/// A child overrides the inherited child of its name; any other is appended.
void LayChildrenOver(Json& children, const DataNode& patch) {
  if (!children.AsArray()) children = Json::Array{};
  Json::Array& list = *children.AsArray();
  // Only inherited children can match: over [A, B], a patch [B, C, C] gives [A, B, C, C], with B
  // changed in its place and both C kept.
  const std::size_t inherited = list.size();
  for (std::size_t i = 0; i < patch.Items().size(); ++i) {
    const DataNode child = patch.Item(i);
    const Json* name = child.Value().Find("name");
    const auto match = std::find_if(list.begin(), list.begin() + inherited, [name](const Json& c) {
      return name && c.Find("name") && *c.Find("name") == *name;
    });
    if (match == list.begin() + inherited) {
      list.push_back(ResolveExtends(child));
    } else if (child.Has("extends")) {
      *match = ResolveExtends(child);
    } else {
      LayOver(*match, child);
    }
  }
}

void LayOver(Json& base, const DataNode& patch) {
  for (const auto& [key, value] : patch.Members()) {
    if (key == "components") {
      LayComponentsOver(base[key], patch.Child(value, key));
    } else if (key == "children") {
      LayChildrenOver(base[key], patch.Child(value, key));
    } else if (key != "extends") {
      base[key] = value;
    }
  }
}

Object* Build(const Template& source, Object* parent, std::optional<Vec2> position, bool mayWake) {
  if (!source) return nullptr;
  const std::shared_ptr<const Json> description = source.Description();
  ObjectBuilder builder;
  Object* root = builder.Add(*description, source.Path(), parent);
  builder.ReadFields();
  // Placement and deactivation come before `Wake`, so that components wake at the final position
  // or, in an inactive instance, not at all.
  if (position) root->SetPosition(*position);
  if (!mayWake) root->SetActive(false);
  builder.Wake();
  return root;
}

}  // namespace

Json ResolveExtends(const DataNode& description) {
  // Even without a base the description is laid over an empty object, since that resolves each
  // "extends" among its children.
  Json result = Json::Members{};
  if (description.Has("extends")) {
    const DataNode extends = description["extends"];
    const auto base = extends.As<Template>();
    // If A extends B and B extends A, the entry of A is still null when B asks for it. The lookup
    // must come before `Description`, which adds a null entry itself.
    const auto cached = Cache().find(base.Path());
    if (!base || (cached != Cache().end() && !cached->second)) {
      extends.Fail("a template must extend another, never itself");
    }
    result = *base.Description();
  }
  LayOver(result, description);
  return result;
}

std::string Template::EntryName(std::string_view path) {
  return fmt::format("{}/{}{}", kFolder, path, kExtension);
}

Template Template::Find(std::string_view path) {
  Template found;
  if (Cache().contains(path) || Assets::Contains(EntryName(path))) found.path_ = path;
  return found;
}

std::shared_ptr<const Json> Template::Description() const {
  std::shared_ptr<const Json>& cached = Cache()[path_];
  if (cached) return cached;
  try {
    const Json source = Json::Parse(Assets::Require(EntryName(path_)), path_);
    Json resolved = ResolveExtends(DataNode(source, path_));
    // The template's own source decides, so an inherited name gives way to the last part of the
    // path: "blocks/KEY" becomes "KEY".
    if (!source.Find("name")) resolved["name"] = path_.substr(path_.rfind('/') + 1);
    return cached = std::make_shared<const Json>(std::move(resolved));
  } catch (const DataError&) {
    // A null entry left behind would make a later "extends" of this template look like a cycle.
    Cache().erase(path_);
    throw;
  }
}

Object* Template::Instantiate(Object* parent, std::optional<Vec2> position) const {
  return Build(*this, parent, position, true);
}

Object* Template::InstantiateInactive(Object* parent) const {
  return Build(*this, parent, std::nullopt, false);
}

void Template::Check() const {
  const std::shared_ptr<const Json> description = Description();
  ObjectBuilder builder;
  builder.Add(*description, path_, nullptr);
  builder.ReadFields();
  builder.CheckData();
}

std::vector<Template> Template::All() {
  std::vector<Template> all;
  for (const std::string& entry : Assets::List(kFolder)) {
    if (!entry.ends_with(kExtension)) continue;
    // Skips the folder's 22 characters and the slash: "assets/prefabs/dynamic/blocks/KEY.prefab"
    // has 40, so 40 - 23 - 7 leaves the 10 of "blocks/KEY".
    const std::size_t start = kFolder.size() + 1;
    all.push_back(Find(entry.substr(start, entry.size() - start - kExtension.size())));
  }
  return all;
}

void ReadData(const DataNode& node, Template& value) {
  value = {};
  if (node.Value().IsNull()) return;
  value = Template::Find(node.Text());
  if (!value) node.Fail(fmt::format("no open pack holds a template \"{}\"", node.Text()));
}

}  // namespace Engine
