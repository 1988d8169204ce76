/*
 * Keeps one shared record per checkpoint place, so a state changed through the list shows in every
 * holder of that record.
 */
#include "core/save/records/serializable_checkpoints.h"

namespace Drov::inline Utils {

bool SerializableCheckpoints::Add(SharedCheckpoint checkpoint) {
  if (GetSavedState(*checkpoint)) return false;
  Checkpoints.push_back(std::move(checkpoint));
  return true;
}

SharedCheckpoint SerializableCheckpoints::GetSavedState(
    const CheckpointStateSerializable& checkpoint) const {
  for (const SharedCheckpoint& listed : Checkpoints) {
    if (*listed == checkpoint) return listed;
  }
  return nullptr;
}

std::vector<CheckpointStateSerializable> SerializableCheckpoints::ResetAll(
    const CheckpointStateSerializable& checkpoint) {
  std::vector<CheckpointStateSerializable> changed;
  for (const SharedCheckpoint& listed : Checkpoints) {
    // Records in state `None` or `Uncollected` are passed over too and keep their state.
    if (*listed == checkpoint || listed->State != CheckpointState::Active) continue;
    listed->State = CheckpointState::Inactive;
    // A copy made after the change: it reads `Inactive`, and later changes to the record do not
    // reach it.
    changed.push_back(*listed);
  }
  return changed;
}

}  // namespace Drov::inline Utils
