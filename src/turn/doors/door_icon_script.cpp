/*
 * Builds the icons of one door sign on the first `AssignDoor` and from then on shows at most one
 * of them at a time. The order in `iconDoorList_` ties the parts together: an icon's index is the
 * number of the `DOOR_STATE` it stands for, so `ShowIcon` only compares indices. A state set
 * before the icons exist is just stored, and `AssignDoor` shows it once they are made.
 */
#include "turn/doors/door_icon_script.h"

#include "core/scenes/shortcuts.h"
#include "core/utils/utils_functions.h"
#include "turn/doors/element_map.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline Element {
namespace {

/// By `DOOR_TYPE`.
constexpr const char* kGroupNames[] = {ElementMap::KEY_DOOR_ICONS, ElementMap::NORMAL_DOOR_ICONS,
                                       ElementMap::OPEN_DOOR_ICONS};
/// By `DOOR_DIRECTION`.
constexpr GridPosition kDirections[] = {GridPosition::right, GridPosition::up, GridPosition::left,
                                        GridPosition::down};

}  // namespace

void DoorIconScript::Describe(Engine::Fields<DoorIconScript>& fields) {
  fields.Add("lockRotation", &DoorIconScript::lockRotation_)
      .Add("normalDoorOpen", &DoorIconScript::normalDoorOpen_)
      .Add("normalDoorLocked", &DoorIconScript::normalDoorLocked_)
      .Add("keyDoorDefault", &DoorIconScript::keyDoorDefault_)
      .Add("keyDoorOpen", &DoorIconScript::keyDoorOpen_)
      .Add("keyDoorLocked", &DoorIconScript::keyDoorLocked_);
}

void DoorIconScript::Awake() {
  TransformEntity::Awake();
  Engine::Object* indicator = Self()->Find(ElementMap::DOOR_INDICATOR);
  if (indicator) indicator->SetActive(false);
}

void DoorIconScript::AssignDoor(DOOR_TYPE doorType) {
  if (!activeDoor_) {
    DefineDirection();
    doorType_ = doorType;
    CreateParents();
    CreateDoorIcons();
    UpdateDoor();
    // If no state was set before, both states are now `NOT_USED`, and the `SetState` below leaves
    // the icon that `UpdateDoor` chose.
    lastState_ = currentState_;
  }
  SetState(currentState_);
}

void DoorIconScript::DefineDirection() {
  const GridPosition cell = CurrentPosition();
  const auto door = std::ranges::find_if(Grid().getDoors(), [&](const ObjectRecord& record) {
    return UtilsFunctions::IsTileAdjacent(record->position, cell);
  });
  if (door == Grid().getDoors().end()) return;
  // The index in `kDirections` is the enum value. An offset that matches none of the four keeps
  // the earlier direction.
  const auto* side = std::ranges::find(kDirections, (*door)->position - cell);
  if (side != std::end(kDirections))
    doorDirection_ = static_cast<DOOR_DIRECTION>(side - kDirections);
}

void DoorIconScript::CreateParents() {
  activeDoor_ = Engine::Object::Create(kGroupNames[static_cast<int>(doorType_)], Self());
}

void DoorIconScript::CreateDoorIcons() {
  if (doorType_ == DOOR_TYPE::KEY) {
    // Open, locked, default must stay in this order, since they land on indices 0, 1 and 2.
    AddIcon(keyDoorOpen_, true);
    AddIcon(keyDoorLocked_, false);
    AddIcon(keyDoorDefault_, false);
  } else {
    AddIcon(normalDoorOpen_, true);
    AddIcon(normalDoorLocked_, true);
    isOpen_ = isOpen_ || doorType_ == DOOR_TYPE::ALWAYS_OPEN;
  }
}

void DoorIconScript::AddIcon(const Engine::Template& icon, bool rotated) {
  Engine::Object* instance = icon.Instantiate(activeDoor_, Self()->Position());
  if (!instance) return;
  // Quarter turns become degrees: `LEFT` is 2, so the icon turns by 180.
  if (rotated && !lockRotation_)
    instance->SetLocalRotation(90 * static_cast<float>(doorDirection_));
  iconDoorList_.emplace_back(instance);
}

void DoorIconScript::ShowIcon(DOOR_STATE state) {
  // A state without an icon hides them all: `NOT_USED` is 3 and matches no index.
  for (std::size_t i = 0; i < iconDoorList_.size(); ++i) {
    iconDoorList_[i]->SetActive(i == static_cast<std::size_t>(state));
  }
}

void DoorIconScript::UpdateDoor() {
  const DOOR_STATE shut = HasThirdIcon() ? DOOR_STATE::DEACTIVATED : DOOR_STATE::CLOSED;
  ShowIcon(isOpen_ ? DOOR_STATE::OPEN : shut);
}

void DoorIconScript::SetState(DOOR_STATE state) {
  // Setting the same state again keeps `lastState_`. Going from `CLOSED` to `OPEN` leaves `CLOSED`
  // there.
  if (state != currentState_) lastState_ = std::exchange(currentState_, state);
  if (!activeDoor_ || state == DOOR_STATE::NOT_USED) return;
  ShowIcon(state);
  if (state == DOOR_STATE::OPEN) willOpen_ = false;
}

// Changes only the icon shown; `currentState_` and `lastState_` stay as they are.
void DoorIconScript::SetState(bool isOpen) {
  isOpen_ = isOpen;
  UpdateDoor();
}

void DoorIconScript::ChangeLockedDoors() {
  if (HasThirdIcon()) ShowIcon(DOOR_STATE::CLOSED);
}

}  // namespace Drov::inline Element
