#pragma once

#include <array>

#include "core/entities/transform_entity.h"
#include "core/save/records/serializable_checkpoints.h"
#include "engine/scene/template.h"

namespace Drov::inline Element {

/// A place that saves the game as the hero passes.
class CheckpointElement : public TransformEntity {
 public:
  static void Describe(Engine::Fields<CheckpointElement>& fields);

  void Awake() override;
  void Start() override;

  /// Null until it has started.
  const SharedCheckpoint& CurrentCheckpoint() const { return currentCheckpoint_; }
  void SetCurrentCheckpoint(SharedCheckpoint record) { currentCheckpoint_ = std::move(record); }
  /// Returns whether that was a change.
  bool SetCheckpointState(CheckpointState state);
  /// Puts it out if it is the active one.
  void ToggleState();

 private:
  struct Visual {
    CheckpointState state;
    Engine::Handle<Engine::Object> object;
  };

  Engine::Template checkpointUncollected_;
  Engine::Template checkpointInactive_;
  Engine::Template checkpointActive_;
  /// The visuals keep the sorting orders they were authored with.
  bool onTop_ = false;

  std::array<Visual, 3> visuals_{};
  CheckpointState currentState_ = CheckpointState::None;
  SharedCheckpoint currentCheckpoint_;
};

}  // namespace Drov::inline Element
