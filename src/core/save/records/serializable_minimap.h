/*
 * Records, room by room, which connections and secrets the minimap has revealed and which icons it
 * shows. Both add methods rely on `AddUnique`, so the equality operators decide what counts as a
 * duplicate.
 */
#pragma once

#include "core/save/records/saved_list.h"
#include "engine/base/named_enum.h"

namespace Drov::inline Utils {

/// What a minimap icon shows. The values are stored.
ENGINE_ENUM(ElementState, Active, Collected, DoorOpen, DoorClosed, DoorLocked, DoorUnlocked,
            DoorFinal, SwitchOn, SwitchOff);

/// One minimap icon. Positions are local to its room's tile.
struct ElementSaveState {
  bool operator==(const ElementSaveState&) const = default;

  bool Active = false;
  float InitialPosX = 0;
  float InitialPosY = 0;
  float CurrentPosX = 0;
  float CurrentPosY = 0;
  ElementState State = ElementState::Active;
};

struct SerializableMinimap {
  struct SerializableMinimapRoom {
    // An icon is refused only if every field matches: the same icon as `Active` and then as
    // `Collected` makes two entries.
    void AddElementState(const ElementSaveState& state) { ElementsSaveStates.AddUnique(state); }
    // Covers the flags and the icons in their order as well as the number. The none mark of the
    // icon list plays no part.
    bool operator==(const SerializableMinimapRoom&) const = default;

    int RoomNumber = 0;
    bool LeftConnectionRevealed = false;
    bool RightConnectionRevealed = false;
    bool TopConnectionRevealed = false;
    bool BottomConnectionRevealed = false;
    bool SecretRevealed = false;
    SavedList<ElementSaveState> ElementsSaveStates;
  };

  void AddRoom(SerializableMinimapRoom room) { Rooms.AddUnique(std::move(room)); }

  SavedList<SerializableMinimapRoom> Rooms;
};

}  // namespace Drov::inline Utils
