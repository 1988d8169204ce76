#pragma once

#include "turn/doors/door_behaviour.h"
#include "turn/triggers/trigger_action.h"

/// The actions that change the room or the hero, and let the sequence go on at once.
namespace Drov {

struct DoorModifier {
  static void Describe(Engine::Fields<DoorModifier>& fields);

  Engine::Handle<DoorIconScript> Door;
  bool ToggleOpen = false;
};

class DoorModifierTriggerAction : public TriggerAction {
 public:
  static void Describe(Engine::Fields<DoorModifierTriggerAction>& fields);
  static void SetDoorState(DoorBehaviour& door, bool open);

  using TriggerAction::DoAction;
  void DoAction(TriggerAction* parent) override;

 private:
  std::vector<DoorModifier> doors_;
};

/// One cell, or with `MultiplePosition` a whole column or row.
struct PathPositionModifier {
  static void Describe(Engine::Fields<PathPositionModifier>& fields);

  Engine::Vec2 Position;
  bool MultiplePosition = false;
  bool FullLine = false;
  bool FullColumn = false;
  int YPosition = 0;
  int XPosition = 0;
  /// True blocks the cells; false takes the blocks and carts off them.
  bool ToggleBlock = false;
};

class PathModifierTriggerAction : public TriggerAction {
 public:
  static void Describe(Engine::Fields<PathModifierTriggerAction>& fields);
  static void ModifyFullColumn(bool toggleBlock, int xPosition);
  static void ModifyFullLine(bool toggleBlock, int yPosition);
  static void SetBlockOnPosition(bool toggleBlock, int x, int y);

  void CheckData() override;
  using TriggerAction::DoAction;
  void DoAction(TriggerAction* parent) override;

 private:
  std::vector<PathPositionModifier> modifiers_;
};

class SoundAmbienceTriggerAction : public DelayedTriggerAction {
 public:
  static void Describe(Engine::Fields<SoundAmbienceTriggerAction>& fields);

  using TriggerAction::DoAction;
  void DoAction(TriggerAction* parent) override;

 private:
  float volume_ = 1;
  float fadeDuration_ = 0;
};

/// The lock has no holder, so the next unlock that leaves none ends it.
class InputLockerTriggerAction : public TriggerAction {
 public:
  static void Describe(Engine::Fields<InputLockerTriggerAction>& fields);

  using TriggerAction::DoAction;
  void DoAction(TriggerAction* parent) override;

 private:
  bool toggleLock_ = false;
};

class DisableSkillsTriggerAction : public TriggerAction {
 public:
  using TriggerAction::DoAction;
  void DoAction(TriggerAction* parent) override;
};

}  // namespace Drov
