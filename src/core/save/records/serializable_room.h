/*
 * Holds what a room needs to be restored, with one array for each kind of element. The counts
 * given at construction fix the array sizes, and the slots stay empty until a state is put in.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "core/save/records/saved_list.h"
#include "core/save/records/states.h"

namespace Drov::inline Utils {

/// The snapshot of one room. Any entry of its arrays may be empty.
struct SerializableRoom {
  SerializableRoom() = default;
  // Makes empty slots, not states: 3 enemies give three null pointers, 2 doors two empty
  // optionals.
  SerializableRoom(std::size_t enemies, std::size_t switches, std::size_t doors,
                   std::size_t collectibles, std::size_t breakables, std::size_t movables,
                   std::size_t landMines, std::size_t turrets)
      : Enemies(enemies),
        Switches(switches),
        Doors(doors),
        Collectibles(collectibles),
        Breakables(breakables),
        Movables(movables),
        LandMines(landMines),
        Turrets(turrets) {}

  // Replaces the room number and visit count too. Enemy states are shared with `other` afterwards,
  // not cloned.
  void Update(const SerializableRoom& other) { *this = other; }
  // The number alone decides, so `AddUnique` on a `RoomList` keeps a room's first snapshot and
  // ignores a newer one.
  bool operator==(const SerializableRoom& other) const { return RoomNumber == other.RoomNumber; }

  // Pointers keep the derived kinds whole; storing `EnemyState` by value would cut off
  // `TurnCounter` or `IsAwake`.
  SavedArray<std::shared_ptr<EnemyState>> Enemies;
  SavedArray<std::optional<SwitchState>> Switches;
  SavedArray<std::optional<DoorState>> Doors;
  SavedArray<std::optional<CollectibleState>> Collectibles;
  SavedArray<std::optional<BreakableState>> Breakables;
  SavedArray<std::optional<MovableState>> Movables;
  SavedArray<std::optional<LandMineState>> LandMines;
  SavedArray<std::optional<TurretState>> Turrets;
  /// Counts from 0.
  int RoomNumber = 0;
  int VisitCount = 0;
};

using RoomList = SavedList<SerializableRoom>;

}  // namespace Drov::inline Utils
