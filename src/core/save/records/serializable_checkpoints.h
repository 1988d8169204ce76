#pragma once

#include <memory>
#include <vector>

#include "core/save/records/saved_list.h"

namespace Drov::inline Utils {

/// The values are stored.
enum class CheckpointState { None, Active, Inactive, Uncollected };

struct CheckpointStateSerializable {
  /// Compares the place, whatever the state.
  bool operator==(const CheckpointStateSerializable& other) const {
    return RoomNumber == other.RoomNumber && XPos == other.XPos && YPos == other.YPos;
  }

  CheckpointState State = CheckpointState::None;
  int XPos = 0;
  int YPos = 0;
  int RoomNumber = 0;
};

/// One record may be a map element's, the list's and the level's last checkpoint all at once.
using SharedCheckpoint = std::shared_ptr<CheckpointStateSerializable>;

/// Every checkpoint met in a level.
struct SerializableCheckpoints {
  /// Lists that very record unless its place is listed already; returns whether it did.
  bool Add(SharedCheckpoint checkpoint);
  /// The listed record of the same place, or none.
  SharedCheckpoint GetSavedState(const CheckpointStateSerializable& checkpoint) const;
  /// Turns every other active checkpoint inactive. Returns those: their minimap markers have to go
  /// back to `ElementState::Active`.
  [[nodiscard]] std::vector<CheckpointStateSerializable> ResetAll(
      const CheckpointStateSerializable& checkpoint);

  /// No entry is empty.
  SavedList<SharedCheckpoint> Checkpoints;
};

}  // namespace Drov::inline Utils
