#pragma once

#include "core/framework/base_component.h"

namespace Drov {

class Trigger;

/// One step of a scripted event. It does its work, at once or over time, and then calls its
/// parent's `TriggerFinished` exactly once.
class TriggerAction : public BaseComponent {
 public:
  /// Hides the object's children: they are the event's to show.
  void Awake() override;

  virtual void DoAction() {}
  virtual void DoAction(Trigger* /*triggerParent*/) {}
  /// Runs the step for that sequencer.
  virtual void DoAction(TriggerAction* /*actionParent*/) {}
  /// An action calls it on its sequencer, and the sequencer on the action that it leaves.
  virtual void TriggerFinished() {}

 protected:
  Engine::Handle<TriggerAction> parent_;
};

/// An action whose effect comes after a delay.
class DelayedTriggerAction : public TriggerAction {
 public:
  static void Describe(Engine::Fields<DelayedTriggerAction>& fields);

  /// Drops whatever any action is still waiting to do.
  static void CancelAll();

 protected:
  /// `extra` seconds of game time after the delay, and once the player has closed the pause menu
  /// or the minimap: the effect may want the overlay that they hold.
  void AfterDelay(Callback effect, float extra = 0);

 private:
  Engine::Routine Delay(Callback effect, float seconds);

  float delay_ = 0;
};

}  // namespace Drov
