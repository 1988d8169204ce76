#pragma once

#include "presentation/screens/director/screen_behaviour.h"
#include "presentation/sound/sound_clip.h"

namespace Drov {

class DialogManager;

inline namespace Screen {

/// Pages through the dialogue boxes that are its children, and destroys them afterwards.
class DialogScreen : public ScreenBehaviour {
 public:
  static void Describe(Engine::Fields<DialogScreen>& fields);

  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

  void Show() override;
  void Hide() override;
  virtual void HideDialog();
  /// The line is whole, and a tap would turn the page.
  bool AwaitsInput() const override { return canClose_ && IsLineAtRest(); }

  /// Completes the line, or turns the page when it is whole.
  virtual void Next();
  /// Null between showings.
  DialogManager* CurrentBox() const;

 protected:
  /// Takes the children from `first` to before `last` as the boxes of this showing.
  void TakeBoxes(int first, int last);
  void Open();
  /// Ends the showing without touching the boxes.
  void Close();
  bool IsLineAtRest() const;
  /// The game's tap.
  virtual void Interact();

  std::vector<Engine::Handle<DialogManager>> screensDialog_;
  /// Taps are heard.
  bool canClose_ = false;

 private:
  void ShowDialog();
  void NextDialog();
  Engine::Routine CanClose();
  Engine::Routine HandOver();
  bool HasBoxToShow() const { return currentIndex_ < screensDialog_.size(); }

  std::vector<SoundClip> showDialogAudio_;
  SoundClip skipDialogAudio_;
  SoundClip closeDialogAudio_;

  Engine::Handle<DialogManager> currentDialog_;
  std::size_t currentIndex_ = 0;
  /// One box is making way for the next.
  bool finishingDialog_ = false;
};

}  // namespace Screen
}  // namespace Drov
