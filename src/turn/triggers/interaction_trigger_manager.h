#pragma once

#include "core/save/records/visit_states.h"
#include "engine/base/event.h"
#include "turn/triggers/trigger.h"
#include "turn/triggers/trigger_action.h"

namespace Drov {

class OnStartTrigger;
inline namespace Element {
class DoorIconScript;
}

/// The sequencer of a scripted event: says whether it may fire, takes the game from the player,
/// and runs the other actions of its object in the order they are written.
class InteractionTriggerManager : public TriggerAction {
 public:
  ENGINE_MEMBER_ENUM(EditorTrigger, Start, OnEnable, ButtonInteract, EnterPosition, ExitPosition,
                     OnRoomChange);

  static inline Engine::Event<> OnInteractionTriggerStart;
  static inline Engine::Event<> OnInteractionTriggerEnd;
  /// After a one-shot event has been marked as spent.
  static inline Engine::Event<> OnInteractionTriggerPostFinish;

  static void Describe(Engine::Fields<InteractionTriggerManager>& fields);

  void OnDestroy() override { Abandon(); }
  void CheckData() override;

  // Getting ready

  /// For each visit to the room. A spent event is not set up, and ignores every start.
  void PreStart();
  /// Starts a room's opening event too, unless the camera is still sliding in.
  void Setup();
  /// Enters the event in the level's list, where it is known by its room and cell.
  void SetCurrentState();

  // May it fire?

  bool CanTrigger() const;
  /// It is not spent for this visit to the level.
  bool IsTriggerActive() const;
  void SetTriggerActive(bool active);
  /// It may run in this visit to the room.
  bool IsActive() const { return isActive_; }
  void SetIsActive(bool active) { isActive_ = active; }
  bool AlwaysActive() const;
  bool OneShot() const { return oneShot_; }
  void SetOneShot(bool oneShot) { oneShot_ = oneShot; }
  EditorTrigger TriggerType() const { return trigger_; }
  /// Null for any other kind of event.
  OnStartTrigger* StartTrigger() const;

  // Running

  using TriggerAction::DoAction;
  /// These two are ignored while the sequence runs.
  void DoAction() override { Begin(actionTrigger_); }
  void DoAction(Trigger* triggerP) override { Begin(triggerP); }
  void TriggerFinished() override;
  void FinishTrigger();
  /// Ends the current action and the sequence with it, leaving the actions after it unrun.
  void CutShort();
  bool IsRunning() const { return running_; }
  /// Stops a running sequence where it is, without spending it.
  void Abandon();

  // The markers that show while it could fire

  void DisableVisualIndicators();
  void CheckVisualIndicatorConditions();
  void ResetVisualIndicator();

 private:
  void Begin(Trigger* trigger);
  void RunCurrentAction();
  void ShowVisualIndicators(bool shown);
  bool DoorsAreOpen() const;
  TriggerState PlaceIn(int room) const;
  /// The level's own entry; null until `SetCurrentState`.
  TriggerState* StoredState() const;

  EditorTrigger trigger_ = EditorTrigger::Start;
  bool alwaysActive_ = false;
  bool lockInput_ = false;
  bool showLetterbox_ = false;
  bool keepLockedAfterFinish_ = false;
  bool oneShot_ = false;
  bool resetTriggerOnRestart_ = false;
  bool outOfCombat_ = false;
  /// Only for players who have never opened the minimap.
  bool checkMinimapTip_ = false;
  std::vector<Engine::Handle<DoorIconScript>> doorsOpened_;
  std::vector<Engine::Handle<Engine::Object>> visualIndicator_;

  bool isActive_ = false;
  bool running_ = false;
  Engine::Handle<Trigger> actionTrigger_;
  std::size_t currentAction_ = 0;
  /// None until `Setup`.
  std::optional<std::vector<TriggerAction*>> totalActions_;
  /// An index into the level's list, which only grows.
  std::optional<int> currentState_;
};

}  // namespace Drov
