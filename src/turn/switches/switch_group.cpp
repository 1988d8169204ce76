/*
 * Holds the clips shared by the switch icons below it: they copy the on and off clips in their
 * `Start`, while the completion sound plays from here.
 */
#include "turn/switches/switch_group.h"

#include "core/scenes/shortcuts.h"

namespace Drov::inline Utils {

void SwitchGroup::Describe(Engine::Fields<SwitchGroup>& fields) {
  fields.Add("switchOnSFXClip", &SwitchGroup::switchOnSFXClip)
      .Add("switchOffSFXClip", &SwitchGroup::switchOffSFXClip)
      .Add("switchCompletedSFXClip", &SwitchGroup::switchCompletedSFXClip);
}

void SwitchGroup::Completed() const { PlaySound(switchCompletedSFXClip); }

}  // namespace Drov::inline Utils
