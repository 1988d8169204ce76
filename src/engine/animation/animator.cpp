/*
 * Runs one state machine for each layer of a graph, with the parameters shared between them. In a
 * step each layer in turn takes a transition that is due, moves its clip time, writes its pose and
 * then fires the events it passed. The machines are built on first use, which is also when the
 * rest pose is recorded, and setting a graph discards them. Events can call back into the
 * animator, so state and object are checked again between them.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "engine/animation/animator_graph.h"
#include "engine/animation/pose.h"
#include "engine/scene/object.h"

namespace Engine {

/// One layer's state machine while it runs.
class Animator::Playback {
 public:
  Playback(Animator& animator, const AnimatorGraph::Layer& layer)
      : animator_(animator), layer_(layer), pose_(*animator.Self(), layer.channels) {
    Reset();
  }

  const AnimatorGraph::Layer& Layer() const { return layer_; }
  const AnimatorGraph::State& State() const { return layer_.states[state_]; }
  float NormalizedTime() const {
    // A clip of length 0 counts as finished. A loop goes past 1: 5 seconds into a 2 second loop
    // gives 2.5.
    return State().clip.length > 0 ? static_cast<float>(time_ / State().clip.length) : 1;
  }

  void Reset() {
    // Puts the rest values back at once; Enter alone would leave the old pose on the objects until
    // the next Advance.
    pose_.Rest();
    Enter(layer_.initial, 0, animator_.startTime_);
  }

  void Enter(std::size_t state, float blend, float normalizedTime) {
    state_ = state;
    time_ = normalizedTime * State().clip.length;
    fresh_ = true;
    reachedEnd_ = false;
    ++entries_;
    pose_.Begin(State().clip, blend);
  }

  void Advance(float seconds) {
    // Goes first, so it sees the `reachedEnd_` of the step before: the step that reaches the end
    // is still shown before an `atEnd` transition leaves the state.
    TakeTransition();
    const Clip& clip = State().clip;
    const double from = time_;
    const double step = static_cast<double>(seconds) * Speed();
    time_ += step;
    if (clip.loop) {
      // For a loop this holds only in a step that crosses into another lap: from 1.9 to 2.1 in a 2
      // second clip, the lap goes from 0 to 1.
      reachedEnd_ = Lap(time_) != Lap(from);
    } else {
      time_ = std::clamp<double>(time_, 0, clip.length);
      reachedEnd_ =
          Speed() < 0 ? time_ <= Time::kTolerance : time_ >= clip.length - Time::kTolerance;
    }
    // Time 5 in a 2 second loop shows second 1, and time -0.5 shows 1.5. The blend gets the
    // unscaled seconds, so the speed does not change how long it takes.
    pose_.Show(static_cast<float>(time_ - Lap(time_) * clip.length), seconds);
    // A step of 0 leaves `fresh_` set, so events at the entry time wait for the first step that
    // moves.
    if (step != 0 && animator_.fireEvents_) FireEvents(from, time_, step < 0);
  }

 private:
  float Speed() const { return SpeedOf(State().clip); }
  float SpeedOf(const Clip& clip) const {
    const float factor = clip.speedParameter.empty() ? 1 : animator_.GetFloat(clip.speedParameter);
    return animator_.speed_ * clip.speed * factor;
  }
  double Lap(double time) const {
    return State().clip.loop ? std::floor(time / State().clip.length) : 0;
  }

  bool IsDue(const AnimatorGraph::Transition& transition) const {
    // A listed `from` may name `to` itself, which restarts that state; the empty list excludes it,
    // or the state would keep entering itself.
    const bool leavesHere = transition.from.empty()
                                ? transition.to != state_
                                : std::ranges::count(transition.from, state_) > 0;
    return leavesHere && (reachedEnd_ || !transition.atEnd) &&
           std::ranges::all_of(transition.conditions, [this](const AnimatorGraph::Condition& c) {
             const float value = animator_.parameters_[c.parameter];
             return (value > c.value) - (value < c.value) == c.sign;
           });
  }

  /// At most one a step, so that every state entered is shown and fires its first events.
  void TakeTransition() {
    for (const AnimatorGraph::Transition& transition : layer_.transitions) {
      if (!IsDue(transition)) continue;
      // Only the triggers of the transition taken are used up. As parameters are shared, a later
      // layer no longer sees them set in the same step.
      for (const AnimatorGraph::Condition& condition : transition.conditions) {
        const auto kind = animator_.graph_->parameters[condition.parameter].kind;
        if (kind == AnimatorGraph::ParameterKind::Trigger) {
          animator_.parameters_[condition.parameter] = 0;
        }
      }
      // A clip that plays backwards starts at its end; without a loop it would otherwise be over
      // in its first step.
      const bool backwards = SpeedOf(layer_.states[transition.to].clip) < 0;
      Enter(transition.to, transition.blend, backwards ? 1 : 0);
      return;
    }
  }

  /// Fires what lies after `from` and up to `to`, lap by lap; a fresh state also what lies at
  /// `from`.
  void FireEvents(double from, double to, bool backwards) {
    const Clip& clip = State().clip;
    // The sign mirrors time, so both directions search a rising range. The tolerance added to
    // `from` leaves out what the last step's `upTo` already took in. Take a 2 second loop with an
    // event at 0.1 and a step from 1.9 to 2.2: lap 0 puts the event at 0.1, which is skipped, and
    // lap 1 at 2.1, which fires.
    const double sign = backwards ? -1 : 1;
    const bool fresh = std::exchange(fresh_, false);
    const double after = from * sign + (fresh ? -Time::kTolerance : Time::kTolerance);
    const double upTo = to * sign + Time::kTolerance;
    const double lastLap = Lap(upTo * sign);
    const int entry = entries_;
    const std::size_t count = clip.events.size();
    for (double lap = Lap(from); count > 0 && lap * sign <= lastLap * sign; lap += sign) {
      for (std::size_t i = 0; i < count; ++i) {
        const Clip::Event& event = clip.events[backwards ? count - 1 - i : i];
        const double at = (lap * clip.length + event.time) * sign;
        if (at <= after || at > upTo) continue;
        // A call may play another state or deactivate the object; the remaining events of the old
        // state are then dropped.
        if (entries_ != entry || !animator_.Self()->ActiveInHierarchy()) return;
        for (const auto& call : animator_.Receivers(event.name, event.argument)) call();
      }
    }
  }

  Animator& animator_;
  const AnimatorGraph::Layer& layer_;
  Pose pose_;
  std::size_t state_ = 0;
  /// Seconds into the clip; it counts on through the laps of a loop.
  double time_ = 0;
  bool fresh_ = true;
  bool reachedEnd_ = false;
  /// Tells an event's caller that the event has changed the state.
  int entries_ = 0;
};

// Defined here because the vector of Playback needs the complete class, which the header only
// declares.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields<Animator>& fields) {
  fields.Add("graph", &Animator::SetGraph)
      .Add("speed", &Animator::speed_)
      .Add("clock", &Animator::clock_)
      .Add("fireEvents", &Animator::fireEvents_)
      .Add("startTime", &Animator::startTime_)
      .Animatable("state", &Animator::StateName, &Animator::PlayFromStart)
      .Action<std::string>("Play", [](Animator& a, const std::string& state) { a.Play(state); })
      .Action<std::string>("Set", [](Animator& a, const std::string& n) { a.SetBool(n, true); })
      .Action<std::string>("Clear", [](Animator& a, const std::string& n) { a.SetBool(n, false); });
}

void Animator::SetGraph(const std::string& path) {
  // Each Playback refers to a layer inside the graph, so they must go before the graph is
  // released.
  layers_.clear();
  graph_ = AnimatorGraph::Load(path);
  parameters_.assign(graph_->parameters.size(), 0);
}

/// Bound on first use, when the fields of the objects below have been read.
std::vector<Animator::Playback>& Animator::Layers() {
  if (graph_ && layers_.empty()) {
    layers_.reserve(graph_->layers.size());
    for (const AnimatorGraph::Layer& layer : graph_->layers) layers_.emplace_back(*this, layer);
  }
  return layers_;
}

bool Animator::HasParameter(std::string_view name) const {
  return graph_ && graph_->FindParameter(name);
}

float Animator::GetFloat(std::string_view name) const {
  const auto index = graph_ ? graph_->FindParameter(name) : std::nullopt;
  return index ? parameters_[*index] : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const auto index = graph_ ? graph_->FindParameter(name) : std::nullopt) {
    parameters_[*index] = value;
  }
}

void Animator::Play(std::string_view state, float normalizedTime) {
  for (Playback& playback : Layers()) {
    if (const auto index = playback.Layer().FindState(state)) {
      playback.Enter(*index, 0, normalizedTime);
      return;
    }
  }
}

std::string_view Animator::CurrentState() const {
  if (!layers_.empty()) return layers_[0].State().name;
  if (!graph_) return {};
  return graph_->layers[0].states[graph_->layers[0].initial].name;
}

float Animator::NormalizedTime() const { return layers_.empty() ? 0 : layers_[0].NormalizedTime(); }

float Animator::CurrentLength() const {
  if (!graph_) return 0;
  const AnimatorGraph::Layer& layer = graph_->layers[0];
  return layer.states[layer.FindState(CurrentState()).value_or(0)].clip.length;
}

std::vector<float> Animator::ClipLengths(std::string_view word) const {
  std::vector<float> lengths;
  if (!graph_) return lengths;
  for (const AnimatorGraph::Layer& layer : graph_->layers) {
    for (const AnimatorGraph::State& state : layer.states) {
      if (state.name.find(word) != std::string::npos) lengths.push_back(state.clip.length);
    }
  }
  return lengths;
}

void Animator::Advance(float seconds) {
  for (Playback& playback : Layers()) {
    // Asked anew for each layer, since an event of an earlier one may have deactivated the object.
    if (Self()->ActiveInHierarchy()) playback.Advance(seconds);
  }
}

void Animator::OnDisable() {
  if (Self()->ActiveInHierarchy()) return;
  std::ranges::fill(parameters_, 0.0f);
  // Uses `layers_` and not Layers(), so an animator that was never bound is not bound just to be
  // reset.
  for (Playback& playback : layers_) playback.Reset();
}

std::vector<std::function<void()>> Animator::Receivers(const std::string& event,
                                                       const Json& argument) const {
  const std::string place = fmt::format("{}, event \"{}\"", graph_->file, event);
  DataNode node(argument, place);
  node.SetSelf(Self());
  std::vector<std::function<void()>> calls;
  for (const Object* object = Self(); object && calls.empty(); object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (const FieldTable::Action* action = component->Type().fields().FindAction(event)) {
        calls.emplace_back([call = action->bind(node),
                            self = component->Type().self(component.get())] { call(self); });
      }
    }
  }
  return calls;
}

void Animator::CheckData() {
  // Layers() also builds the poses, so a track whose object or component is missing throws here
  // too.
  for (const Playback& playback : Layers()) {
    for (const AnimatorGraph::State& state : playback.Layer().states) {
      for (const Clip::Event& event : state.clip.events) {
        if (fireEvents_ && Receivers(event.name, event.argument).empty()) {
          throw DataError(fmt::format("nothing answers the event \"{}\" of \"{}\" in {}",
                                      event.name, state.name, graph_->file));
        }
      }
    }
  }
}

}  // namespace Engine
