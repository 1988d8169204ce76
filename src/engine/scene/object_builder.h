#pragma once

#include "engine/scene/object.h"

namespace Engine {

/// Turns resolved descriptions into objects, in three passes: every object exists before a
/// reference is read, and every field is read before a component wakes. Objects that were never
/// woken go with the builder, so a `DataError` leaves nothing behind.
class ObjectBuilder {
 public:
  ObjectBuilder() = default;
  ObjectBuilder(const ObjectBuilder&) = delete;
  ~ObjectBuilder();

  /// The description and the file name must outlive the builder.
  Object* Add(const Json& description, std::string_view file, Object* parent);
  void ReadFields();
  /// In file order.
  void Wake();
  /// Instead of waking: lets every component check its data.
  void CheckData();

 private:
  struct Tree {
    Object* root;
    const Json* description;
    std::string_view file;
  };

  static void Populate(Object& object, const DataNode& node);
  static void ReadFields(Object& object, const DataNode& node);

  std::vector<Tree> trees_;
};

}  // namespace Engine
