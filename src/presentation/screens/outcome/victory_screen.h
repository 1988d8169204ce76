#pragma once

#include <vector>

#include "presentation/screens/director/screen_behaviour.h"
#include "presentation/sound/sound_clip.h"

namespace Engine {
class Animator;
class Button;
}  // namespace Engine

namespace Drov::inline Screen {

/// The end of a level: a star for finishing it and for each of its first two missions, a plaque
/// for each further mission, and then the way on.
///
/// Parameter: "showStars" (bool).
class VictoryScreen : public ScreenBehaviour {
 public:
  static void Describe(Engine::Fields<VictoryScreen>& fields);

  void Show() override;
  /// Takes only the button away: the screen stays while the scene fades.
  void Hide() override;
  void OnDisable() override;

  void ButtonPressed() const;

 protected:
  void ShowScreen();
  /// Shows the button until it is pressed. Meanwhile a tap anywhere presses it.
  void EnableButton(Engine::Button* button);
  Engine::Button* FirstButton() const;

 private:
  using Stars = std::vector<Engine::Handle<Engine::Animator>>;

  /// Gives those that this run has earned, the stars first.
  Stars BuildStars() const;
  Engine::Routine FillStars(Stars stars);
  void Withdraw(Engine::Button* button);

  /// Seconds between two stars.
  float starsTime_ = 0;
  SoundClip starAudio_, victoryBtnGoAudio_;
  /// Played as the screen opens.
  SoundClip jingle_;
  Engine::Handle<Engine::Button> firstButton_;
  Engine::Handle<Engine::Object> starsParent_;
  /// Its children are the plaques of the missions after the second, in order.
  Engine::Handle<Engine::Object> goalsParent_;

  Engine::Handle<Engine::Button> nextButton_;
};

}  // namespace Drov::inline Screen
