/*
 * Looks up the page's two buttons by child name, lets the play button close the page while it is
 * enabled, and fades its canvas in.
 */
#include "presentation/screens/transitions/intro_screen.h"

#include "presentation/screens/director/director.h"

namespace Drov {

void IntroScreen::Awake() {
  buttonPlay_ = Self()->Find("btnPlay")->Get<Engine::Button>();
  buttonNext_ = Self()->Find("btnNext")->Get<Engine::Button>();
}

void IntroScreen::OnEnable() { buttonPlay_->OnClick.Subscribe(this, Director::HideOverlay); }

void IntroScreen::Show() {
  Self()->SetActive(true);
  Engine::Scheduler::Run(this, CanvasFadeIn(false));
}

}  // namespace Drov
