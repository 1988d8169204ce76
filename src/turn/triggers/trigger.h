#pragma once

#include "core/framework/base_component.h"

namespace Drov {

class InteractionTriggerManager;

/// Decides when the scripted event of its object starts.
class Trigger : public BaseComponent {
 public:
  static void Describe(Engine::Fields<Trigger>& fields);

  void CheckData() override;

  /// An inactive trigger does not fire.
  bool Active() const { return active_; }
  void SetActive(bool active) { active_ = active; }
  InteractionTriggerManager& Sequencer() const;

  /// The sequence that it started is over. Retires a one-shot trigger.
  virtual void AfterFinish(bool oneShot);

  Callback AfterTriggerFinish;
  /// Right after the sequence has been started.
  Callback OnAction;

 protected:
  bool CanFire() const;
  void Fire();

 private:
  bool active_ = true;
};

}  // namespace Drov
