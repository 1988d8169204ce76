#pragma once

#include <functional>
#include <vector>

#include "engine/base/handle.h"

namespace Drov {

class AbstractPositionTrigger;
class InteractionTriggerManager;

inline namespace Enemy {

/// Floor triggers through which a boss is hurt. They are armed together, but only the one whose
/// sequencer is the current one lights up and fires.
class DamageTriggers {
 public:
  /// `afterFinish` runs when the trigger's sequence is over, for as long as `owner` lives.
  void Add(AbstractPositionTrigger* trigger, Engine::Owner owner,
           std::function<void()> afterFinish);
  bool Contains(const InteractionTriggerManager* sequencer) const;
  void SetManager(InteractionTriggerManager* sequencer);

  void Enable() const;
  void Disable() const;
  void HideIndicators() const;
  void ResetIndicators() const;

 private:
  void SetActive(bool active) const;

  std::vector<Engine::Handle<AbstractPositionTrigger>> triggers_;
  Engine::Handle<InteractionTriggerManager> manager_;
};

}  // namespace Enemy
}  // namespace Drov
