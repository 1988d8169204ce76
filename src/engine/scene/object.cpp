/*
 * Maintains the scene tree and the state derived from it. Setters change local values;
 * `RefreshActive` then pushes activity down the tree at once, while `Moved` only marks transforms
 * stale for `ToWorld` to work out on demand. An object stands either in its parent's list or among
 * the roots in `World`, and `Siblings` picks the list from `parent_`. Destruction disables
 * components, runs `OnDestroy`, then detaches the object and hands its memory to `World`.
 */
#include "engine/scene/object.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

Object* FindNamed(const std::vector<Object*>& objects, std::string_view name) {
  const auto found = std::ranges::find(objects, name, &Object::Name);
  return found == objects.end() ? nullptr : *found;
}

/// Children are preferred to their descendants.
Object* FindBelow(const std::vector<Object*>& objects, std::string_view name) {
  Object* found = FindNamed(objects, name);
  // A whole level is tested before any subtree, but then each subtree is searched to its end:
  // under children A and B, A/P/X is found before B/X.
  for (std::size_t i = 0; !found && i < objects.size(); ++i) {
    found = FindBelow(objects[i]->Children(), name);
  }
  return found;
}

}  // namespace

void Object::Describe(Fields<Object>& fields) {
  fields.Add("name", &Object::name_)
      .Add("tag", &Object::tag_)
      .Add("layer", &Object::layer_)
      .Animatable("active", &Object::ActiveSelf, &Object::SetActive)
      .Animatable("position", &Object::LocalPosition, &Object::SetLocalPosition)
      .Animatable("rotation", &Object::LocalRotation, &Object::SetLocalRotation)
      .Animatable("scale", &Object::LocalScale, &Object::SetLocalScale)
      .Action("SetActive", &Object::SetActive)
      .Action("Destroy", &Object::Destroy);
}

Object* Object::Create(std::string name, Object* parent) {
  auto* object = new Object;
  object->name_ = std::move(name);
  object->parent_ = parent && !parent->destroyed_ ? parent : nullptr;
  object->activeInHierarchy_ = !parent || parent->activeInHierarchy_;
  object->Siblings().push_back(object);
  if (parent && parent->destroyed_) {  // It shares its parent's fate.
    // Dormancy keeps the newcomer inactive, whatever `SetActive` says, until its destruction.
    // `ObjectBuilder::Wake` passes over it because it is doomed.
    object->dormant_ = true;
    object->Destroy();
  }
  return object;
}

void Object::Destroy() {
  // `doomed_` lets repeated calls queue the object once. `destroyed_` is a separate flag, so
  // `DestroyNow` still works on an object already queued.
  if (!std::exchange(doomed_, true)) World::Doom(*this);
}

void Object::DestroyNow() {
  if (!destroyed_) DestroyTogether({this});
}

/// Every handle stays good until the last `OnDestroy` has run.
void Object::DestroyTogether(const std::vector<Object*>& objects) {
  std::vector<Component*> disabled;
  for (Object* object : objects) {
    object->doomed_ = object->destroyed_ = true;
    object->MarkActive(false, disabled);
  }
  Refresh(disabled);
  for (Object* object : objects) {
    for (Component* component : object->GetAllInChildren<Component>(Include::Inactive)) {
      // Clearing `awake_` first gives a component one `OnDestroy` at most, even when the list
      // holds both an object and its ancestor. Components that never woke get none.
      if (std::exchange(component->awake_, false)) component->OnDestroy();
    }
  }
  for (Object* object : objects) {
    if (!Handle(object)) continue;  // A callback has buried it with an ancestor.
    std::erase(object->Siblings(), object);
    object->parent_ = nullptr;
    object->Bury();
  }
}

void Object::Bury() {
  doomed_ = destroyed_ = true;
  for (const auto& component : components_) component->Expire();
  for (Object* child : children_) child->Bury();
  Expire();
  // The plain pointers in `children_` own their objects, so each object passes on its own memory.
  // Deleting it here would break pointers that callers may use for the rest of the frame.
  World::Bury(std::unique_ptr<Object>(this));
}

void Object::SurviveSceneLoads() {
  persistent_ = true;
  if (parent_) SetParent(nullptr);
}

void Object::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) RefreshActive();
}

/// All flags change before any callback runs, and callbacks are free to change them again.
void Object::RefreshActive() {
  std::vector<Component*> changed;
  MarkActive(!parent_ || parent_->activeInHierarchy_, changed);
  Refresh(changed);
}

void Object::Refresh(const std::vector<Component*>& changed) {
  for (Component* component : changed) component->Refresh();
}

void Object::MarkActive(bool parentActive, std::vector<Component*>& changed) {
  const bool active = parentActive && activeSelf_ && !dormant_ && !destroyed_;
  // Children derive from this flag, so an unchanged one ends the walk: toggling `activeSelf_`
  // below an inactive parent goes from false to false and reports nothing.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (const auto& component : components_) changed.push_back(component.get());
  for (Object* child : children_) child->MarkActive(active, changed);
}

Component* Object::Add(const ComponentType& type) {
  Component* component = components_.emplace_back(type.create()).get();
  component->object_ = this;
  component->type_ = &type;
  // This may run callbacks, so the owner and the type are set first. The pointer holds even if a
  // callback adds components and the vector grows.
  component->Refresh();
  return component;
}

Component* Object::Get(const ComponentType& type) const {
  for (const auto& component : components_) {
    if (component->type_ == &type) return component.get();
  }
  return nullptr;
}

std::vector<Object*>& Object::Siblings() const {
  return parent_ ? parent_->children_ : World::roots_;
}

void Object::SetParent(Object* parent, Keep keep) {
  if (destroyed_ || (parent && parent->destroyed_)) return;
  // A cycle would make `IsWithin`, `Path` and `ToWorld` climb without end.
  if (parent && parent->IsWithin(this)) {
    Log::Error(fmt::format("\"{}\" cannot become a child of itself", Path()));
    return;
  }
  if (keep == Keep::World && parent != parent_) {
    const Affine local = parent ? parent->ToWorld().Inverse() * ToWorld() : ToWorld();
    // The sign is that of the determinant: axes (-1, 0) and (0, 1) give -1, a mirrored placement.
    // The mirror goes to x alone, so the y axis still tells the rotation: (0, 1) is 0 degrees and
    // (-1, 0) is 90.
    const float mirror = Dot({-local.xAxis.y, local.xAxis.x}, local.yAxis) < 0 ? -1 : 1;
    position_ = local.origin - layoutOrigin_;
    scale_ = {local.xAxis.Length() * mirror, local.yAxis.Length()};
    rotation_ = Degrees(std::atan2(-local.yAxis.x, local.yAxis.y));
  }
  // The old list is found through the old `parent_`, so this must precede the assignment. With an
  // unchanged parent the object just moves to the end.
  std::erase(Siblings(), this);
  parent_ = parent;
  Siblings().push_back(this);
  Moved();
  RefreshActive();
}

Object* Object::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children_[index] : nullptr;
}

int Object::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = Siblings();
  // A destroyed object is in no list and must not be put back. The index is clamped after the
  // removal: moving A in {A, B, C} to 1 gives {B, A, C}, and to 5 gives {B, C, A}.
  if (std::erase(siblings, this) == 0) return;
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool Object::IsWithin(const Object* ancestor) const {
  return this == ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object* Object::Find(std::string_view path) {
  // Of "../Door/Knob" this takes ".." and leaves "Door/Knob" to the parent's `Find`; on a root,
  // ".." ends the search with null.
  const std::string_view step = path.substr(0, path.find('/'));
  Object* next = step.empty() || step == "." ? this
                 : step == ".."              ? parent_
                 : step.starts_with('#')     ? FindNearest(step.substr(1))
                                             : FindNamed(children_, step);
  return next && step.size() < path.size() ? next->Find(path.substr(step.size() + 1)) : next;
}

Object* Object::FindNearest(std::string_view name) {
  for (Object* scope = this; scope; scope = scope->parent_) {
    if (scope->name_ == name) return scope;
    if (Object* found = FindBelow(scope->children_, name)) return found;
  }
  // Objects of the scene being built come before their namesakes that survived from another.
  std::vector<Object*> roots = World::Roots();
  std::stable_partition(roots.begin(), roots.end(), [](Object* root) { return root->dormant_; });
  for (Object* root : roots) {
    if (Object* found = FindBelow({root}, name)) return found;
  }
  return nullptr;
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void Object::SetLocalPosition(Vec2 position) {
  if (std::exchange(position_, position) != position) Moved();
}

void Object::SetLocalRotation(float degrees) {
  if (std::exchange(rotation_, degrees) != degrees) Moved();
}

void Object::SetLocalScale(Vec2 scale) {
  if (std::exchange(scale_, scale) != scale) Moved();
}

void Object::SetLayoutOrigin(Vec2 origin) {
  if (std::exchange(layoutOrigin_, origin) != origin) Moved();
}

void Object::SetPosition(Vec2 position) {
  SetLocalPosition((parent_ ? parent_->ToWorld().Inverse().Point(position) : position) -
                   layoutOrigin_);
}

const Affine& Object::ToWorld() const {
  if (std::exchange(toWorldStale_, false)) {
    toWorld_ = Affine::From(layoutOrigin_ + position_, rotation_, scale_);
    if (parent_) toWorld_ = parent_->ToWorld() * toWorld_;
  }
  return toWorld_;
}

/// Below a stale transform every transform is stale already.
void Object::Moved() {
  // `ToWorld` freshens the ancestors along with the object, so a stale parent has no fresh child
  // and stopping here misses nothing.
  if (std::exchange(toWorldStale_, true)) return;
  for (Object* child : children_) child->Moved();
}

Object* Detail::ReadReference(const DataNode& node) {
  if (node.Value().IsNull()) return nullptr;
  Object* object = node.Self() ? node.Self()->Find(node.Text()) : nullptr;
  if (!object) node.Fail(fmt::format("there is no object \"{}\"", node.Text()));
  return object;
}

}  // namespace Engine
