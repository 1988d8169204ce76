/*
 * Reads an action as the merged state of its bindings, worked out afresh on each query, so an
 * action without bindings is up with value 0.
 */
#include "engine/input/input_action.h"

namespace Engine {

void InputAction::AddBindings(std::initializer_list<Binding> bindings) {
  bindings_.insert(bindings_.end(), bindings);
}

// Letting go of one of two held bindings is not a release.
bool InputAction::WasReleased() const {
  const ControlState state = State();
  return state.wasDown && !state.down;
}

ControlState InputAction::State() const {
  ControlState state;
  for (const Binding& binding : bindings_) {
    state.Merge(std::visit([](auto control) { return Input::State(control); }, binding));
  }
  return state;
}

}  // namespace Engine
