// The save does not list the doors that switches have opened: the rooms' snapshots tell.

#include <algorithm>

#include "core/scenes/shortcuts.h"
#include "core/tiled/check_type.h"
#include "map/level/map_controller.h"
#include "map/level/map_properties.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline Map {
namespace {

// `properties` is borrowed from the map object, which must outlive this.
struct SavedSwitch {
  bool sequential;
  bool on;
  const Properties* properties;
};

// Pairs the map's switches with the saved ones by position alone, so both must keep the same
// order. With three switches in the map and two saved, the third is left out; an empty saved entry
// counts as off.
std::vector<SavedSwitch> SwitchesOf(const SerializableRoom& room, const ObjectList& objects) {
  std::vector<SavedSwitch> switches;
  for (const auto& object : objects) {
    if (!CheckType::IsSwitchType(object->gid) || switches.size() == room.Switches.size()) continue;
    const std::optional<SwitchState>& state = room.Switches[switches.size()];
    switches.push_back({object->gid == ElementsConstants::SEQUENTIAL_SWITCH,
                        state && state->IsActive, &PropertiesOf(*object)});
  }
  return switches;
}

/// It is in a complete group, or ends a complete sequence.
bool HasOpenedItsDoor(const SavedSwitch& own, const std::vector<SavedSwitch>& switches) {
  // Orders start at 0, so among three switches only the one with order 2 can end the sequence. For
  // a group, any plain switch of that group that is off, this one included, makes the answer no.
  if (own.sequential) return own.on && AsNumber(own.properties->order) == std::ssize(switches) - 1;
  return std::ranges::all_of(switches, [&own](const SavedSwitch& other) {
    return other.on || other.sequential || other.properties->group != own.properties->group;
  });
}

}  // namespace

void MapController::RecallCompletedSwitches() {
  // Both lists are rebuilt from nothing, so calling this again does not pile up entries.
  doorsOpen_.clear();
  Grid().ActivatedSwitchGroups().clear();
  for (const SerializableRoom& room : Grid().Rooms()) {
    // A saved room that the loaded map lacks has no objects to compare with.
    if (!HasRoom(room.RoomNumber)) continue;
    const std::vector<SavedSwitch> switches =
        SwitchesOf(room, TMXParser::GetElementsFromRoom(room.RoomNumber, tmxObject_));
    for (const SavedSwitch& saved : switches) {
      if (!HasOpenedItsDoor(saved, switches)) continue;
      // This runs per switch, so a complete group of three adds its name three times.
      const Properties& properties = *saved.properties;
      if (!saved.sequential)
        Grid().ActivatedSwitchGroups().push_back(properties.group.value_or(""));
      if (properties.door_change) DoorOpened(*properties.door_change);
    }
  }
}

}  // namespace Drov::inline Map
