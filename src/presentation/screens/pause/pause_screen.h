#pragma once

#include <vector>

#include "presentation/screens/director/screen_behaviour.h"
#include "presentation/sound/sound_clip.h"

namespace Engine {
class Slider;
}
namespace Zor::Animator {
class ZorAnimatorWriteDefaults;
}

namespace Drov::inline Screen {

/// The pause menu: a main page, and the pages that open from it one at a time.
class PauseScreen : public ScreenBehaviour {
 public:
  /// A slider's value at full volume.
  static constexpr float SliderModifier = 10;

  static void Describe(Engine::Fields<PauseScreen>& fields);

  void Awake() override;
  void Update() override;
  void Show() override;
  void Hide() override;

  void ShowMainPage();
  void ShowPage(Engine::Handle<Engine::Object> page);
  /// Asks the game service for its achievements, after signing in if need be.
  void OpenGameCenter();
  /// Hides the menu and resumes the game.
  void Close();

  /// Silent for the selection that the menu opens with.
  void PlayMoveAudio();
  void PlayPressAudio() const;
  void PlayQuitMoveAudio() const;
  void PlayPressQuitAudio() const;

 private:
  void ResetMoveList() const;
  void Connect(Engine::Slider& slider, float volume, void (*store)(float));

  SoundClip pauseShowAudio_, pauseHideAudio_;
  SoundClip pauseBtnPressAudio_, pauseBtnMoveAudio_, pauseBtnSlideAudio_;
  SoundClip quitBtnPressAudio_, quitBtnMoveAudio_;
  Engine::Handle<Engine::Object> pauseMain_, achievementsPage_;
  std::vector<Engine::Handle<Engine::Object>> screens_;
  Engine::Handle<Zor::Animator::ZorAnimatorWriteDefaults> pauseMoveListAnimator_;
  Engine::Handle<Engine::Slider> sliderSFX_, sliderMusic_;

  bool firstTime_ = true;
  /// The press that opened the menu must not close it.
  int shownInFrame_ = 0;
};

}  // namespace Drov::inline Screen
