#pragma once

#include <memory>
#include <optional>

#include "engine/animation/clip.h"

namespace Engine {

/// The contents of one "animators/<path>.json", shared by the animators that play it.
struct AnimatorGraph {
  ENGINE_MEMBER_ENUM(ParameterKind, Bool, Int, Float, Trigger);

  struct Parameter {
    std::string name;
    ParameterKind kind = ParameterKind::Bool;
  };

  struct Condition {
    std::size_t parameter = 0;
    /// The sign that parameter − value must have.
    int sign = 0;
    float value = 0;
  };

  struct Transition {
    /// Empty for every state but `to`.
    std::vector<std::size_t> from;
    std::size_t to = 0;
    std::vector<Condition> conditions;
    /// Only when the clip has played to its end.
    bool atEnd = false;
    /// Seconds over which the old pose gives way.
    float blend = 0;
  };

  struct State {
    std::string name;
    Clip clip;
  };

  /// A state machine. Layers run side by side and share the parameters.
  struct Layer {
    std::optional<std::size_t> FindState(std::string_view name) const;

    std::vector<Channel> channels;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::size_t initial = 0;
  };

  /// Throws `DataError`.
  static std::shared_ptr<const AnimatorGraph> Load(const std::string& path);
  /// Loads ahead the graphs that the animators of an object description and its children name.
  /// Throws `DataError`.
  static void LoadNamedIn(const Json& description);

  std::optional<std::size_t> FindParameter(std::string_view name) const;

  std::string file;
  std::vector<Parameter> parameters;
  std::vector<Layer> layers;
};

}  // namespace Engine
