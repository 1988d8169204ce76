#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/handle.h"
#include "engine/data/fields.h"
#include "engine/time/scheduler.h"

namespace Engine {

class Component;
class Object;

/// The calls that the engine makes on every enabled component in each step, in this order.
enum class Phase { FixedUpdate, Update, Animate, LateUpdate, Present };
inline constexpr std::size_t kPhaseCount = 5;

/// What the engine knows about one concrete component class.
struct ComponentType {
  template <class T>
  static const ComponentType& Of();

  /// The caller owns the result.
  Component* (*create)();
  const FieldTable& (*fields)();
  /// The pointer that the entries of `fields` take.
  void* (*self)(Component*);
  /// Which per-step calls the class overrides; it is not visited for the others.
  std::array<bool, kPhaseCount> phases;
  /// Counts the classes from 0, in the order in which they are first named.
  std::size_t index;

 private:
  static std::size_t Count();
};

/// One behaviour of an object.
///
/// Its data fields are read before `Awake`, which runs once, when its object is first active.
/// `OnEnable` and `OnDisable` follow every change of `IsActiveAndEnabled`. `Start` runs once,
/// ahead of its first step's updates. `OnDestroy` runs only if `Awake` did.
class Component : public Tracked {
 public:
  /// The object that carries it.
  Object* Self() const { return object_; }
  const ComponentType& Type() const { return *type_; }
  const std::string& Name() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return running_; }

  /// Runs the first step inside the call. The routine stops when the object is deactivated or
  /// destroyed; on an inactive object it does not start. For one that goes on, see `Scheduler`.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  /// After routines and tweens; where animators advance.
  virtual void Animate() {}
  virtual void LateUpdate() {}
  /// When everything has moved; where the engine's own components prepare what is drawn and heard.
  virtual void Present() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  /// A renderer of this object came into, or left, the view of every camera.
  /// Disabled components hear these too.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  /// Run by the content check on an object that never wakes. Throws `DataError` when the data
  /// that was read does not fit together.
  virtual void CheckData() {}

 private:
  friend class Object;
  friend class World;

  /// Wakes, enables or disables it, as the flags now demand.
  void Refresh();

  Object* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool listed_ = false;
  bool hasRoutines_ = false;
};

// An override that is not public fails the test too, which is the right answer.
#define ENGINE_DETAIL_OVERRIDES(Hook) \
  !requires { requires std::same_as<decltype(&T::Hook), void (Component::*)()>; }

template <class T>
const ComponentType& ComponentType::Of() {
  static const ComponentType type{
      []() -> Component* { return new T(); },
      &FieldsOf<T>,
      [](Component* component) -> void* { return static_cast<T*>(component); },
      {ENGINE_DETAIL_OVERRIDES(FixedUpdate), ENGINE_DETAIL_OVERRIDES(Update),
       ENGINE_DETAIL_OVERRIDES(Animate), ENGINE_DETAIL_OVERRIDES(LateUpdate),
       ENGINE_DETAIL_OVERRIDES(Present)},
      Count()};
  return type;
}

#undef ENGINE_DETAIL_OVERRIDES

namespace Detail {

/// `dynamic_cast<T*>`, which is slow enough to dominate a step that looks for components by their
/// base classes; so the answer is kept for each class of component.
template <class T>
T* As(Component* component) {
  if constexpr (std::is_base_of_v<Component, T>) {
    enum class Answer : std::uint8_t { Unknown, Yes, No };
    static std::vector<Answer> answers;  // By the index of the component's class.
    const std::size_t index = component->Type().index;
    if (index >= answers.size()) answers.resize(index + 1, Answer::Unknown);
    if (answers[index] == Answer::Unknown) {
      answers[index] = dynamic_cast<T*>(component) ? Answer::Yes : Answer::No;
    }
    return answers[index] == Answer::Yes ? static_cast<T*>(component) : nullptr;
  } else {
    return dynamic_cast<T*>(component);
  }
}

}  // namespace Detail

/// The components that data may name.
namespace ComponentTable {

void Add(std::string_view name, const ComponentType& type);
template <class T>
void Add(std::string_view name) {
  Add(name, ComponentType::Of<T>());
}
/// Fails at `place` when the name is unknown.
const ComponentType& Get(std::string_view name, const DataNode& place);

}  // namespace ComponentTable
}  // namespace Engine
