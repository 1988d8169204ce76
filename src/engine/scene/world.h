#pragma once

#include "engine/scene/object.h"

namespace Engine {

/// Owns the objects of all loaded scenes. Its searches walk them in hierarchy order, so they are
/// not for every frame.
class World {
 public:
  static const std::vector<Object*>& Roots() { return roots_; }

  template <class T>
  static T* Find(Include include = Include::Active) {
    for (const Object* root : roots_) {
      if (!IsSearched(*root, include)) continue;
      if (T* match = root->GetInChildren<T>(include)) return match;
    }
    return nullptr;
  }
  template <class T>
  static std::vector<T*> FindAll(Include include = Include::Active) {
    std::vector<T*> found;
    for (const Object* root : roots_) {
      if (IsSearched(*root, include)) root->CollectTree(found, include);
    }
    return found;
  }
  /// These two see active objects only.
  static Object* FindNamed(std::string_view name);
  static std::vector<Object*> FindTagged(std::string_view tag);
  static int ObjectCount();

  // For the runtime and the scene loader.

  static void StartNewComponents();
  static void Run(Phase phase);
  /// Destroys what `Destroy` was called on, and frees everything destroyed in this frame.
  static void FinishFrame();
  static void DestroyScene();
  static void DestroyAll();

 private:
  friend class Component;
  friend class Object;

  static bool IsSearched(const Object& root, Include include) {
    return root.activeInHierarchy_ || include == Include::Inactive;
  }
  static void Enlist(Component& component);
  static void Doom(Object& object);
  static void Bury(std::unique_ptr<Object> object);

  static inline std::vector<Object*> roots_;  // Owned.
};

}  // namespace Engine
