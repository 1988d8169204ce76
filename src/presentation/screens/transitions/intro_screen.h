#pragma once

#include "engine/ui/controls/button.h"
#include "presentation/screens/director/screen_behaviour.h"

namespace Drov::inline Screen {

/// A page of tips that its child "btnPlay" closes.
class IntroScreen : public ScreenBehaviour {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { buttonPlay_->OnClick.Unsubscribe(this); }

  void Show() override;
  void Hide() override { Engine::Scheduler::Run(this, CanvasFadeOut()); }

 private:
  Engine::Handle<Engine::Button> buttonPlay_;
  Engine::Handle<Engine::Button> buttonNext_;
};

}  // namespace Drov::inline Screen
