#pragma once

#include "core/framework/base_component.h"
#include "core/framework/zor_log.h"
#include "engine/time/tween.h"
#include "presentation/input/game_actions_map.h"
#include "presentation/sound/sound_clip.h"
#include "presentation/text/hud_text_map.h"
#include "presentation/text/localization.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Drov {

/// One dialogue box: the speaker's name, a portrait that slides in, and a line that types itself.
class DialogManager : public BaseComponent {
 public:
  static void Describe(Engine::Fields<DialogManager>& fields);
  /// The portrait template of a line: while the hero wears the Master's suit, the suited twin of
  /// the one it names ("Drov_happy_suit" for "Drov_happy") when there is one.
  static std::string PortraitOf(const DialogOptions& record);

  void OnEnable() override;

  /// `final` marks the very last line of the localization file.
  void Create(const DialogOptions& dialogOptions, bool final);
  void Reposition(bool isLeft);
  /// The first box of a conversation fades its panel in.
  void FirstRoom(bool first) { firstDialog_ = first; }
  void UpdateText();
  void FinishDialog();
  /// For the next showing.
  void Reset();

  /// False once the line is whole, or has been told to be.
  bool CanType() const { return canType_; }
  /// The whole line shows at the next step of the typing.
  void SkipTyping() { canType_ = false; }
  bool IsTyped() const { return typed_; }
  /// The arrow that says that the box waits for the player. It can be pressed too.
  void ShowNextButton(bool shown) { nextButton_->SetActive(shown); }
  /// These two have no effect: the arrow has neither particles nor a caption.
  void SetButtonParticleActive(bool /*value*/) {}
  void ChangeButtonText(GameActionsMap /*iconCode*/, HUDTextMap /*text*/) {}

  void FadeInOverlay();
  void FadeOutOverlay();
  void FadeInCharacter();
  void FadeOutCharacter();

  Callback OnTextComplete;
  /// The portrait stays in place when the box before, or after, shows the same one.
  bool verifyOrder = true;
  bool verifyOrderOut = true;

 private:
  static constexpr ZorLog<DialogManager> Log{};

  Engine::Object* AddPart(const std::string& asset, std::string name);
  Engine::Routine FillText();
  bool SharesPortraitWithSibling(int step) const;
  void MoveCharacter(float alpha, float x);
  void PlaceCharacter(float alpha, float x);
  void Next();

  Engine::Ease easeDialogFade_ = Engine::Ease::OutQuad;
  float timeDialogFade_ = 0.15f;
  float timeDialogMove_ = 0.3f;
  int textSize_ = 25;
  int titleSize_ = 38;
  /// Seconds a character.
  float typeTime_ = 0.01f;
  Engine::Color textColor_;
  std::vector<SoundClip> showDialogAudio_;
  SoundClip dialogTypeAudio_;
  Engine::Handle<Engine::CanvasGroup> overlay_;
  Engine::Handle<Engine::Object> nextButton_;

  Engine::Handle<Engine::Text> textField_;
  /// These four are null when their template is missing.
  Engine::Handle<Engine::Object> title_;
  Engine::Handle<Engine::Text> titleText_;
  Engine::Handle<Engine::Object> imageCharacter_;
  Engine::Handle<Engine::Image> imgCharacter_;

  DialogOptions currentDialog_;
  bool canType_ = true;
  bool typed_ = false;
  bool firstDialog_ = false;
  bool finalDialog_ = false;
  /// Offsets from the portrait's anchors: where it rests, comes from and leaves to.
  float characterXPosition_ = 0;
  float characterEntryPosition_ = 0;
  float characterOriginPosition_ = 0;
};

}  // namespace Drov
