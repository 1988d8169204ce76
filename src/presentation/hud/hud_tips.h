#pragma once

#include "core/framework/base_component.h"
#include "presentation/hud/tips.h"
#include "presentation/sound/sound_clip.h"

namespace Drov::inline HUD {

/// The short notices of the HUD: what a door needs, what can be done here, what was just found.
class HUDTips : public BaseComponent {
 public:
  static void Describe(Engine::Fields<HUDTips>& fields);

  /// Replaces any door tip. `RETRY` and `UNLOCK` show nothing.
  void ShowTip(Tips tip);
  void HideDoorTips();
  void HideInteractTip();
  void HidePlayTip();
  void HideUnlockTip();

  /// These two hide themselves after a while, and each ends the other.
  void ShowCheckPointTip();
  /// The music is silent while it shows.
  void ShowSecretTip();
  void HideCheckPointTip();
  void HideSecretTip();

  void HideAllTips();

 private:
  using Tip = Engine::Handle<Engine::Object>;

  SoundClip secretFoundAudio_;
  /// Seconds of game time.
  float secretTimeDelayFade_ = 0;
  float secretThemeVolumeFade_ = 0.5f;
  float checkpointTimeDelayFade_ = 0;
  float checkpointTimeFade_ = 0;
  Tip tipEnterDoor_, tipInteract_, tipRetry_, tipKeyDoor_, tipClosedDoor_;
  Tip tipSecret_, tipCheckPoint_, tipUnlock_, tipPlay_;

  bool showingSecret_ = false;
};

}  // namespace Drov::inline HUD
