/*
 * Decides what pressing a switch leads to. A plain switch completes its group once no other in it
 * is off. Sequential switches must be pressed in order, which `nextSequencialSwitch_` tracks: it
 * counts up from 0 and turns to `kSequenceComplete` at the end. Both kinds finish in
 * `OpenDoorsOfSwitch`, which tells the level about the door and opens the matching ones in the
 * grid's list.
 */
#include <algorithm>

#include "core/scenes/shortcuts.h"
#include "core/tiled/element_codes.h"
#include "map/camera/camera_controller.h"
#include "map/level/map_controller.h"
#include "map/level/map_properties.h"
#include "turn/doors/door_behaviour.h"
#include "turn/grid/interactions_manager.h"
#include "turn/switches/simple_switch_behaviour.h"

namespace Drov::inline Map {
namespace {

// Lies outside the orders, which start at 0.
constexpr int kSequenceComplete = -1;
/// Seconds that a switch pressed out of turn stays lit.
constexpr float kWrongSwitchBlink = 0.2f;

SimpleSwitchBehaviour* SwitchOf(const ObjectProperties& record) {
  return ComponentOf<SimpleSwitchBehaviour>(record);
}

}  // namespace

void InteractionsManager::InteractWithSwitch(const ObjectProperties& lastObjectFound) {
  const Properties& properties = PropertiesOf(lastObjectFound);
  const bool hasProperties = lastObjectFound.obj && lastObjectFound.obj->properties;
  SimpleSwitchBehaviour* pressed = SwitchOf(lastObjectFound);
  if (IsTrue(properties.final)) TriggerStageClearAnim();
  pressed->ActivateSwitch(true, true);

  // The pressed switch is already on, so it cannot hold back its own group. If it has no
  // properties, any plain switch that is off holds it back, whatever its group.
  const auto holdsGroupBack = [&](const ObjectRecord& other) {
    if (other->type != ElementsConstants::SWITCH || SwitchOf(*other)->IsActivated()) return false;
    return !hasProperties || PropertiesOf(*other).group == properties.group;
  };
  if (std::ranges::any_of(switchProperties_, holdsGroupBack)) return;

  activatedSwitchGroups_.push_back(properties.group.value_or(""));
  OnAllSwitchesActivated.Raise();
  // The group is recorded and the event raised even without properties; only the completion and
  // the doors are skipped.
  if (!hasProperties) return;
  pressed->Completed();
  OpenDoorsOfSwitch(properties.door_change, true);
}

void InteractionsManager::InteractWithSequentialSwitch(const ObjectProperties& lastObjectFound) {
  SimpleSwitchBehaviour* pressed = SwitchOf(lastObjectFound);
  // A press does nothing once the sequence is complete, while enemies remain, or on a switch that
  // is already lit.
  if (nextSequencialSwitch_ == kSequenceComplete || !enemiesProperties_.empty() ||
      pressed->IsActivated()) {
    return;
  }
  // If order 1 is due and order 2 is pressed, all go dark and the count restarts at 0. A switch
  // without an order is always wrong.
  if (pressed->Order() != nextSequencialSwitch_) {
    Engine::Scheduler::Run(pressed, DeactivateSwitches(pressed, kWrongSwitchBlink));
    nextSequencialSwitch_ = 0;
    return;
  }

  ++nextSequencialSwitch_;
  pressed->ActivateSwitch(true, true);
  // The count was raised above, so with three switches the press of order 2 makes it 3 and ends
  // the sequence.
  if (nextSequencialSwitch_ != std::ssize(switchProperties_)) return;
  pressed->Completed();
  nextSequencialSwitch_ = kSequenceComplete;
  CameraController& camera = *CameraController::Instance();
  camera.ShakeCamera(camera.SwitchSequenceFinishShake);
  OpenDoorsOfSwitch(PropertiesOf(lastObjectFound).door_change, false);
}

Engine::Routine InteractionsManager::DeactivateSwitches(SimpleSwitchBehaviour* wrong,
                                                        float waitTime) {
  // The others go off silently; the one sound is the wrong switch going dark after the wait.
  for (const ObjectRecord& record : switchProperties_)
    SwitchOf(*record)->ActivateSwitch(false, false);
  wrong->ActivateSwitch(true, false);
  co_await Engine::Seconds(waitTime);
  wrong->ActivateSwitch(false, true);
}

bool InteractionsManager::IsSwitchSet(const ObjectProperties& record) const {
  const SimpleSwitchBehaviour* behaviour = SwitchOf(record);
  // A switch lit by mistake must not pass as set. After a wrong press of order 2 the count is 0,
  // and 2 >= 0 marks it as blinking; rightly pressed switches have orders below the count.
  const bool blinking = record.type == ElementsConstants::SEQUENTIAL_SWITCH &&
                        nextSequencialSwitch_ != kSequenceComplete &&
                        behaviour->Order() >= nextSequencialSwitch_;
  return behaviour->IsActivated() && !blinking;
}

void InteractionsManager::OpenDoorsOfSwitch(const DoorId& id, bool closedDoorsOnly) {
  // The level is told even if no door in the list matches.
  if (id) Level().DoorOpened(*id);
  for (const ObjectRecord& door : doorsProperties_) {
    // Plain switches open closed doors alone; a finished sequence opens matching doors of any
    // type.
    if (closedDoorsOnly && door->type != ElementsConstants::CLOSED_DOOR) continue;
    if (PropertiesOf(*door).id == id) ComponentOf<DoorBehaviour>(*door)->OpenDoor(true);
  }
}

Engine::Object* InteractionsManager::SpawnSwitch(GridPosition position) {
  const ObjectRecord record =
      SpawnFromPool(PoolMap::BOSS_SWITCH, ElementsConstants::SWITCH, position);
  if (!record) return nullptr;
  // This switch does not come from the map's data, so it gets an object of its own that carries
  // just the type.
  auto object = std::make_shared<ObjectMap>();
  object->gid = ElementsConstants::SWITCH;
  record->obj = std::move(object);
  SwitchOf(*record)->Assemble(position.ToVector(), false, 0);
  AddSwitch(record);
  return record->instance;
}

}  // namespace Drov::inline Map
