#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/object.h"

namespace Engine {

/// An object with its components and children, as data. Cheap to copy; may be empty.
/// In data it is a path, such as "blocks/KEY".
class Template {
 public:
  Template() = default;

  /// Where the template of that path stands in a pack.
  static std::string EntryName(std::string_view path);
  /// From any open pack; empty when none holds it.
  static Template Find(std::string_view path);

  explicit operator bool() const { return !path_.empty(); }
  bool operator==(const Template&) const = default;
  const std::string& Path() const { return path_; }

  /// Makes an instance, with the template's own local placement or at a world position, and wakes
  /// it inside the call. Null for an empty template. Throws `DataError` for a broken one.
  Object* Instantiate(Object* parent = nullptr, std::optional<Vec2> position = {}) const;
  /// The same, but inactive: it wakes when it is first activated.
  Object* InstantiateInactive(Object* parent = nullptr) const;

  /// For the content check: builds it without waking it. Throws `DataError`.
  void Check() const;
  /// Every template of the open packs.
  static std::vector<Template> All();

  /// The root's description with every "extends" resolved.
  std::shared_ptr<const Json> Description() const;

 private:
  std::string path_;
};

void ReadData(const DataNode& node, Template& value);

/// Replaces each "extends" in an object's description, and in its children's, by that template
/// with the description's own keys laid over it.
Json ResolveExtends(const DataNode& description);

}  // namespace Engine
