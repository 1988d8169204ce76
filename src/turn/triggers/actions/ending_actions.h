#pragma once

#include <memory>

#include "core/scenes/scene_field.h"
#include "engine/scene/scenes.h"
#include "turn/triggers/trigger_action.h"

/// The actions that end a level or the game. Each lets the sequence go on at once.
namespace Drov {

/// Makes its sequence the scene that plays when the level is finished, and shows the victory.
class StageClearTriggerAction : public DelayedTriggerAction {
 public:
  void Awake() override;
  using TriggerAction::DoAction;
  void DoAction(TriggerAction* parent) override;
};

/// Records the victory without showing it.
class FinishStageTriggerAction : public TriggerAction {
 public:
  using TriggerAction::DoAction;
  void DoAction(TriggerAction* parent) override;
};

class FinishGameTriggerAction : public TriggerAction {
 public:
  static inline Engine::Event<> OnFinishGame;

  using TriggerAction::DoAction;
  void DoAction(TriggerAction* parent) override;
};

/// Marks the saved game as wholly complete.
class GameCompletionTriggerAction : public TriggerAction {
 public:
  /// Only the first time.
  static inline Engine::Event<> OnGame100Complete;

  using TriggerAction::DoAction;
  void DoAction(TriggerAction* parent) override;
};

/// Goes on to a scene that has been loading since the action started.
class LoadSceneTriggerAction : public TriggerAction {
 public:
  ENGINE_MEMBER_ENUM(LoadMode, Single, Additive);

  static void Describe(Engine::Fields<LoadSceneTriggerAction>& fields);

  void Start() override { Preload(); }
  using TriggerAction::DoAction;
  void DoAction(TriggerAction* parent) override;

 private:
  void Preload();

  SceneField scene_;
  LoadMode loadMode_ = LoadMode::Single;
  std::shared_ptr<Engine::SceneLoad> asyncOperation_;
};

}  // namespace Drov
