#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// Whether a search looks at inactive objects too.
enum class Include { Active, Inactive };
/// Which placement an object keeps when it gets another parent.
enum class Keep { World, Local };

/// A named node of the scene: a transform, its components and its children.
///
/// Memory is released only between frames, so a plain pointer is good for the rest of the frame
/// even if its target is destroyed. Anything kept longer is a `Handle`.
class Object final : public Tracked {
 public:
  static Object* Create(std::string name, Object* parent = nullptr);

  /// Takes effect at the end of the frame.
  void Destroy();
  /// Disables it, runs `OnDestroy` and empties its handles inside the call.
  void DestroyNow();
  /// `Destroy` or `DestroyNow` has been called on this very object.
  bool IsDoomed() const { return doomed_; }
  /// Keeps it when another scene is loaded. Detaches it from its parent.
  void SurviveSceneLoads();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  /// "Default" unless set. Children do not inherit it.
  const std::string& Layer() const { return layer_; }
  void SetLayer(std::string layer) { layer_ = std::move(layer); }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  /// Wakes, enables or disables the components below it inside the call, parents first.
  void SetActive(bool active);

  // Hierarchy

  Object* Parent() const { return parent_; }
  /// Makes it the parent's last child, or a root.
  void SetParent(Object* parent, Keep keep = Keep::World);
  /// Copy the list before a loop that adds, moves or destroys children.
  const std::vector<Object*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Null when there is no such child.
  Object* Child(int index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  /// Also true for the object itself.
  bool IsWithin(const Object* ancestor) const;
  /// Steps are separated by "/": a child's name, ".", "..", or "#Name" for the nearest object of
  /// that name (first below this one, then below its parent, and so on up to the whole scene).
  /// Inactive objects are found too.
  Object* Find(std::string_view path);
  /// "Root/Child/Name", for messages.
  std::string Path() const;

  // Transform. Angles are degrees, anticlockwise.

  Vec2 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec2 position);
  float LocalRotation() const { return rotation_; }
  void SetLocalRotation(float degrees);
  Vec2 LocalScale() const { return scale_; }
  void SetLocalScale(Vec2 scale);
  /// The point of the parent's space that the local position counts from; set by anchors.
  Vec2 LayoutOrigin() const { return layoutOrigin_; }
  void SetLayoutOrigin(Vec2 origin);
  Vec2 Position() const { return ToWorld().origin; }
  void SetPosition(Vec2 position);
  const Affine& ToWorld() const;

  // Components

  /// Wakes and enables it inside the call when the object is active.
  template <class T>
  T* Add() {
    return static_cast<T*>(Add(ComponentType::Of<T>()));
  }
  Component* Add(const ComponentType& type);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// The first component that is a `T`, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = Detail::As<T>(component.get())) return match;
    }
    return nullptr;
  }
  /// The first component of exactly that type, or null.
  Component* Get(const ComponentType& type) const;
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }
  /// These three begin with the object itself, whether it is active or not.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren(Include include = Include::Active) const {
    T* match = Get<T>();
    for (std::size_t i = 0; !match && i < children_.size(); ++i) {
      if (children_[i]->Passes(include)) match = children_[i]->GetInChildren<T>(include);
    }
    return match;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Include include = Include::Active) const {
    std::vector<T*> found;
    CollectTree(found, include);
    return found;
  }

  /// What data may set and clips may animate on the object itself.
  static void Describe(Fields<Object>& fields);

 private:
  friend class World;
  friend class ObjectBuilder;

  Object() = default;

  bool Passes(Include include) const { return activeSelf_ || include == Include::Inactive; }
  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (const auto& component : components_) {
      if (T* match = Detail::As<T>(component.get())) found.push_back(match);
    }
  }
  template <class T>
  void CollectTree(std::vector<T*>& found, Include include) const {
    Collect(found);
    for (const Object* child : children_) {
      if (child->Passes(include)) child->CollectTree(found, include);
    }
  }

  std::vector<Object*>& Siblings() const;
  Object* FindNearest(std::string_view name);
  void Moved();
  void RefreshActive();
  void MarkActive(bool parentActive, std::vector<Component*>& changed);
  static void Refresh(const std::vector<Component*>& changed);
  static void DestroyTogether(const std::vector<Object*>& objects);
  void Bury();

  std::string name_;
  std::string tag_;
  std::string layer_ = "Default";
  Object* parent_ = nullptr;
  std::vector<Object*> children_;  // Owned.
  std::vector<std::unique_ptr<Component>> components_;

  Vec2 position_;
  Vec2 layoutOrigin_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  mutable Affine toWorld_;
  mutable bool toWorldStale_ = true;

  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  /// Being built from data: it stays inactive until every field has been read.
  bool dormant_ = false;
  bool persistent_ = false;
  bool doomed_ = false;
  bool destroyed_ = false;
};

namespace Detail {
/// Null for a JSON null; fails when the path leads nowhere.
Object* ReadReference(const DataNode& node);
}  // namespace Detail

/// In data, a handle is a path from the object that holds it (see `Object::Find`).
template <class T>
void ReadData(const DataNode& node, Handle<T>& handle) {
  Object* object = Detail::ReadReference(node);
  if constexpr (std::is_same_v<T, Object>) {
    handle = object;
  } else {
    handle = object ? object->Get<T>() : nullptr;
    if (object && !handle) node.Fail("\"" + object->Path() + "\" lacks the component needed here");
  }
}

}  // namespace Engine
