#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/input.h"

namespace Engine {

using Binding = std::variant<Key, PadControl>;

/// Something the player can do, with the controls that do it. It is held while any of them is.
class InputAction {
 public:
  explicit InputAction(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  const std::vector<Binding>& Bindings() const { return bindings_; }
  void AddBindings(std::initializer_list<Binding> bindings);

  /// From 0 to 1: keys and buttons give the ends, sticks and triggers everything between.
  float Value() const { return State().value; }
  bool IsPressed() const { return State().down; }
  /// In this frame.
  bool WasPressed() const { return State().WentDown(); }
  /// In this frame.
  bool WasReleased() const;

 private:
  ControlState State() const;

  std::string name_;
  std::vector<Binding> bindings_;
};

/// Four actions read as one direction.
struct TwoAxisAction {
  const InputAction& left;
  const InputAction& right;
  const InputAction& down;
  const InputAction& up;

  Vec2 Value() const { return {right.Value() - left.Value(), up.Value() - down.Value()}; }
  bool IsPressed() const {
    return left.IsPressed() || right.IsPressed() || down.IsPressed() || up.IsPressed();
  }
};

/// Owns a group of actions. A derived set keeps a reference to each one it creates.
class ActionSet {
 public:
  ActionSet() = default;
  ActionSet(const ActionSet&) = delete;
  ActionSet& operator=(const ActionSet&) = delete;

  /// In the order of their creation.
  const std::deque<InputAction>& Actions() const { return actions_; }

 protected:
  InputAction& CreateAction(std::string name) { return actions_.emplace_back(std::move(name)); }

 private:
  std::deque<InputAction> actions_;
};

}  // namespace Engine
