#pragma once

#include "presentation/screens/director/screen_behaviour.h"
#include "presentation/sound/sound_clip.h"

namespace Drov::inline Screen {

/// A tutorial page over the paused game. Its children are the pages, and each page's last child is
/// the hint that it can be closed.
///
/// Parameters: "popupChildId" (int), and "showButtonDelay" (float seconds of real time).
class PopupScreen : public ScreenBehaviour {
 public:
  static void Describe(Engine::Fields<PopupScreen>& fields);

  void Show() override;
  void Hide() override;
  bool AwaitsInput() const override { return canClose_; }
  void OnDisable() override;

 private:
  void AllowClosing(Engine::Object* hint);
  void OnCompleteTouch();
  void StopListening();

  SoundClip showAudio_, hideAudio_;

  bool canClose_ = false;
};

}  // namespace Drov::inline Screen
