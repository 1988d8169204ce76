#pragma once

#include "engine/ui/graphics/image.h"
#include "presentation/screens/director/screen_behaviour.h"

namespace Drov::inline Screen {

/// The black between two rooms. It takes along the music and the ambience that will change.
class FadeBlackScreen : public ScreenBehaviour {
 public:
  static void Describe(Engine::Fields<FadeBlackScreen>& fields);

  void Awake() override { blackScreen_ = Self()->Child(0)->Get<Engine::Image>(); }

  void Show() override;
  void Hide() override;

 private:
  static void FadeOutChangingSounds();
  void FadeBack();

  Engine::Ease easeFade_ = Engine::Ease::Linear;
  Engine::Handle<Engine::Image> blackScreen_;
};

}  // namespace Drov::inline Screen
