/*
 * Claims the input lock and the letterbox with `this` as the key, so the same skill must call both
 * `TakeStage` and `LeaveStage`.
 */
#include "turn/skills/player_skill.h"

#include "map/camera/letterbox_manager.h"
#include "presentation/input/input_locker.h"

namespace Drov {

void PlayerSkill::TakeStage() const {
  InputLocker::LockInputWithPriority(this, true);
  LetterboxManager::Instance()->ShowLetterboxWithPriority(this);
}

void PlayerSkill::LeaveStage() const {
  InputLocker::UnlockInput(this);
  LetterboxManager::Instance()->HideLetterbox(this);
}

}  // namespace Drov
