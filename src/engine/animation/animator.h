#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

struct AnimatorGraph;

/// Plays an animator graph on its object and the objects below it.
///
/// A clip's event calls the action of that name on each component of the nearest object, from
/// this one upwards, that has such an action. Deactivating the object resets the states, the
/// parameters and the pose; disabling the component only holds them.
class Animator : public Component {
 public:
  static void Describe(Fields<Animator>& fields);

  Animator();
  ~Animator() override;

  /// A path below "animators/".
  void SetGraph(const std::string& path);
  /// It has a graph. Without one, every other call does nothing.
  bool IsInitialized() const { return graph_ != nullptr; }

  /// Setting a parameter that the graph lacks does nothing, and reading one gives 0.
  bool HasParameter(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  /// Stays set until a transition uses it.
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }

  /// Jumps to the state, in the first layer that has it; `normalizedTime` is in clip lengths.
  void Play(std::string_view state, float normalizedTime = 0);
  /// These three speak of the first layer.
  std::string_view CurrentState() const;
  float NormalizedTime() const;
  float CurrentLength() const;
  /// Of the clips whose names contain that word, in the graph's order.
  std::vector<float> ClipLengths(std::string_view word) const;

  /// May be negative.
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  void SetClock(Clock clock) { clock_ = clock; }

  /// Takes the transitions that are due, moves on by that much, poses and fires the events passed.
  void Advance(float seconds);

  void Animate() override { Advance(Time::Delta(clock_)); }
  void OnDisable() override;
  void CheckData() override;

 private:
  class Playback;

  std::vector<Playback>& Layers();
  /// The track "state", by which another animator's clip directs this one.
  std::string StateName() const { return std::string(CurrentState()); }
  void PlayFromStart(const std::string& state) { Play(state); }
  /// Binds the calls that an event stands for.
  std::vector<std::function<void()>> Receivers(const std::string& event,
                                               const Json& argument) const;

  std::shared_ptr<const AnimatorGraph> graph_;
  std::vector<float> parameters_;
  std::vector<Playback> layers_;
  float speed_ = 1;
  Clock clock_ = Clock::Game;
  bool fireEvents_ = true;
  /// Where the first clip begins, in clip lengths; keeps a crowd from moving in step.
  float startTime_ = 0;
};

}  // namespace Engine
