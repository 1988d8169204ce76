#pragma once

#include "presentation/screens/director/screen_behaviour.h"
#include "presentation/sound/sound_clip.h"

namespace Engine {
class Button;
}

namespace Drov::inline Screen {

/// After the hero's death: offers the last checkpoint, or else the level's beginning.
class DefeatScreen : public ScreenBehaviour {
 public:
  static void Describe(Engine::Fields<DefeatScreen>& fields);

  void Show() override;
  void Hide() override;
  /// Its button shows at once, but takes no press for a moment.
  bool AwaitsInput() const override;
  void OnDisable() override;

 private:
  Engine::Routine EnableButton();
  void DisableButton();

  /// The theme makes way for it.
  SoundClip jingle_;
  Engine::Handle<Engine::Button> retryCheckpoint_, retrylevel_;

  Engine::Handle<Engine::Button> currentButton_;
};

}  // namespace Drov::inline Screen
