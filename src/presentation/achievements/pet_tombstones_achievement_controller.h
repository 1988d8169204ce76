#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/scene/object.h"

namespace Drov {

class InteractionTriggerManager;

/// Notices when every one of a room's tombstones has been read.
class PetTombstonesAchievementController : public Engine::Component {
 public:
  using ReadAllPetTombstonesAction = Engine::Event<>;
  /// Again after every later scripted event of the room.
  static inline ReadAllPetTombstonesAction OnReadAllPetTombstones;

  static void Describe(Engine::Fields<PetTombstonesAchievementController>& fields);
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CheckTombstones();

  std::vector<Engine::Handle<InteractionTriggerManager>> triggers_;
};

}  // namespace Drov
