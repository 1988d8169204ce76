#pragma once

#include "turn/triggers/trigger.h"

/// The triggers that fire without the player's doing.
namespace Drov {

/// A room's opening event. The room is handed to the player when it is over.
class OnStartTrigger : public Trigger {
 public:
  virtual void StartAction();
  void AfterFinish(bool oneShot) override;
};

/// An opening event that is skipped once the level has a checkpoint.
class OnStartNoCheckpointTrigger : public OnStartTrigger {
 public:
  void StartAction() override;
};

/// Fires when its object is enabled, until its sequence has run once.
class OnEnableTrigger : public Trigger {
 public:
  void Awake() override;
  void OnEnable() override;
  void AfterFinish(bool /*oneShot*/) override { Trigger::AfterFinish(true); }
};

/// Fires when the room has been loaded, and when the camera has come to rest in it.
class OnRoomChangeTrigger : public Trigger {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnRoomChange();
};

/// Fires when it starts, whatever the conditions.
class AutoStartTrigger : public Trigger {
 public:
  void Start() override { Fire(); }
};

}  // namespace Drov
