#pragma once

#include "engine/render/effects/sprite_highlight.h"
#include "engine/time/ease.h"
#include "presentation/sound/sound_clip.h"
#include "turn/triggers/trigger.h"

namespace Drov {

/// Fires on a tap, anywhere on the screen, while the hero stands in the area of its object.
class ButtonInteractTrigger : public Trigger {
 public:
  ENGINE_MEMBER_ENUM(HintType, Spark);

  static void Describe(Engine::Fields<ButtonInteractTrigger>& fields);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void CheckData() override;

  void CheckInteractable();
  /// Shows or hides the hint, the highlight and the HUD's tip.
  void SetInteractable(bool value);
  void DisableInteraction() { SetInteractable(false); }
  bool CanInteract() const { return canInteract_; }
  /// Has no effect: a tap anywhere serves as the button.
  void CreateButton() {}
  void Interact();
  void AfterFinish(bool oneShot) override;

 private:
  void CreateHint();
  void OnEnterTriggerArea();
  void OnExitTriggerArea();
  void ShowTip(bool shown);
  void BlinkInteraction();

  /// A room may hold several of these, and one must not take down another's tip.
  static inline Engine::Handle<ButtonInteractTrigger> tipOwner_;

  Engine::Handle<Engine::SpriteHighlight> highlightEffect_;
  std::vector<Engine::Handle<Engine::SpriteRenderer>> spritesToFlash_;
  float flashTime_ = 1;
  Engine::Ease flashFadeEase_ = Engine::Ease::OutQuint;
  bool showHint_ = false;
  HintType hint_ = HintType::Spark;
  SoundClip sound_;

  bool started_ = false;
  bool canInteract_ = true;
  bool insideTriggerArea_ = false;
  Engine::Handle<Engine::Object> buttonHint_;
};

}  // namespace Drov
