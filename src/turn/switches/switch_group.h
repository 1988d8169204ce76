#pragma once

#include "core/framework/base_component.h"
#include "presentation/sound/sound_clip.h"

namespace Drov::inline Utils {

/// On the parent of some switch icons: the sounds that they share.
class SwitchGroup : public BaseComponent {
 public:
  static void Describe(Engine::Fields<SwitchGroup>& fields);

  void Completed() const;

  SoundClip switchOnSFXClip;
  SoundClip switchOffSFXClip;
  SoundClip switchCompletedSFXClip;
};

}  // namespace Drov::inline Utils
