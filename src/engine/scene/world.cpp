/*
 * Keeps the file-wide lists that carry components and objects through a frame. `Enlist` queues a
 * component for `Start` and enters it in the list of each phase that its type takes part in.
 * `StartNewComponents` then drains the queue and prunes those lists, `Run` calls one hook along
 * one list, and `FinishFrame` destroys the doomed objects and frees the buried ones. The lists can
 * grow while they are walked, and their handles are tested for null before use.
 */
#include "engine/scene/world.h"

namespace Engine {
namespace {

// Indexed by the numeric value of `Phase`, so both orders must agree.
constexpr std::array<void (Component::*)(), kPhaseCount> kHooks = {
    &Component::FixedUpdate, &Component::Update, &Component::Animate, &Component::LateUpdate,
    &Component::Present};

/// Enabled since the last step began.
std::vector<Handle<Component>> newcomers;
/// The components that each phase visits, in the order they were enabled.
std::array<std::vector<Handle<Component>>, kPhaseCount> phaseLists;
std::vector<Handle<Object>> doomed;
std::vector<std::unique_ptr<Object>> graveyard;

// Parents come before their children. The walk iterates over the live child lists, so a visit must
// not add or remove objects.
template <class Visit>
void VisitTrees(const std::vector<Object*>& objects, Visit& visit) {
  for (Object* object : objects) {
    visit(object);
    VisitTrees(object->Children(), visit);
  }
}

template <class Predicate>
std::vector<Object*> ActiveObjectsWhere(Predicate matches) {
  std::vector<Object*> found;
  auto collect = [&](Object* object) {
    if (object->ActiveInHierarchy() && matches(*object)) found.push_back(object);
  };
  VisitTrees(World::Roots(), collect);
  return found;
}

}  // namespace

Object* World::FindNamed(std::string_view name) {
  const auto found = ActiveObjectsWhere([name](const Object& o) { return o.Name() == name; });
  return found.empty() ? nullptr : found.front();
}

std::vector<Object*> World::FindTagged(std::string_view tag) {
  return ActiveObjectsWhere([tag](const Object& object) { return object.Tag() == tag; });
}

int World::ObjectCount() {
  // Inactive objects count too, unlike in the searches above.
  int count = 0;
  auto tally = [&count](Object*) { ++count; };
  VisitTrees(roots_, tally);
  return count;
}

void World::Enlist(Component& component) {
  // A component that is switched off and on before its `Start` is queued twice; the exchange of
  // `started_` makes the second entry do nothing.
  if (!component.started_) newcomers.emplace_back(&component);
  if (std::exchange(component.listed_, true)) return;
  for (std::size_t phase = 0; phase < kPhaseCount; ++phase) {
    if (component.type_->phases[phase]) phaseLists[phase].emplace_back(&component);
  }
}

void World::Doom(Object& object) { doomed.emplace_back(&object); }
void World::Bury(std::unique_ptr<Object> object) { graveyard.push_back(std::move(object)); }

void World::StartNewComponents() {
  for (std::size_t i = 0; i < newcomers.size(); ++i) {  // A `Start` may bring more.
    Component* component = newcomers[i];
    // A component that is disabled by now is dropped unstarted. As `started_` stays false,
    // `Enlist` queues it again later.
    if (component && component->running_ && !std::exchange(component->started_, true)) {
      component->Start();
    }
  }
  newcomers.clear();

  // Whatever is disabled now leaves the lists, and joins their ends when it is enabled again.
  for (auto& list : phaseLists) {
    std::erase_if(list, [](Component* component) {
      if (component && !component->running_) component->listed_ = false;
      return !component || !component->running_;
    });
  }
}

void World::Run(Phase phase) {
  const auto index = static_cast<std::size_t>(phase);
  // The engine's own phases do not wait for `Start`: what appears in a frame is posed in it.
  const bool needsStart = phase != Phase::Animate && phase != Phase::Present;
  // The size is read anew each time, so a component that a hook enables can still be visited in
  // this pass.
  for (std::size_t i = 0; i < phaseLists[index].size(); ++i) {
    Component* component = phaseLists[index][i];
    if (component && component->running_ && (component->started_ || !needsStart)) {
      (component->*kHooks[index])();
    }
  }
}

void World::FinishFrame() {
  for (std::size_t i = 0; i < doomed.size(); ++i) {  // An `OnDestroy` may doom more.
    if (Object* object = doomed[i]) object->DestroyNow();
  }
  doomed.clear();
  graveyard.clear();
}

void World::DestroyScene() {
  // A copy, because destroying roots may change `roots_` itself.
  std::vector<Object*> leaving = roots_;
  std::erase_if(leaving, [](const Object* root) { return root->persistent_; });
  Object::DestroyTogether(leaving);
  FinishFrame();
}

void World::DestroyAll() {
  while (!roots_.empty()) Object::DestroyTogether(std::vector(roots_));
  FinishFrame();
}

}  // namespace Engine
