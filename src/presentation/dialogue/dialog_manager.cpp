/*
 * Builds one dialogue box from a localization record and runs its showing. Create adds the text,
 * title and portrait and chooses a left or right layout while the box is still inactive; enabling
 * the box then starts the show through OnEnable. The first box types its line after the panel has
 * faded in, later ones without that wait. canType_ and typed_ carry the typing state to the
 * screen, which calls FinishDialog to end the line. A missing title or portrait template leaves
 * null handles that the methods step around.
 */
#include "presentation/dialogue/dialog_manager.h"

#include <cctype>

#include "core/assets/asset_bundle_manager.h"
#include "core/scenes/shortcuts.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "presentation/dialogue/dialog_screen.h"
#include "presentation/input/input_locker.h"
#include "presentation/text/localization_json_parser.h"
#include "presentation/text/localization_language.h"
#include "turn/triggers/ninja_suit.h"

namespace Drov {
namespace {

using Engine::Object;
using Engine::Tween;
using Engine::Vec2;

// offsetMax comes before offsetMin here, so the braced values below must keep that order; swapped,
// they would shrink the text's rectangle instead of widening it.
struct Placement {
  Vec2 anchorMin, anchorMax, offsetMax, offsetMin;
};

/// In a box of 800 by 450 units, which its template scales to the screen.
struct Layout {
  Placement text, title, portrait;
  /// From the portrait's anchors to where it rests, and the way to the nearer edge.
  float portraitRest;
  // Also the portrait's horizontal scale: -1 on the left mirrors it, 1 on the right leaves it as
  // drawn.
  float outward;
};

constexpr Layout kLeft{.text = {{0.35f, 0.1f}, {0.95f, 0.25f}, {120, 16}, {-106, -19}},
                       .title = {{0.35f, 0.25f}, {0.65f, 0.35f}, {0, -5}, {-42, 7}},
                       .portrait = {{0, 0.02f}, {0.3f, 0.5f}, {}, {}},
                       .portraitRest = 20,
                       .outward = -1};
constexpr Layout kRight{.text = {{0.05f, 0.1f}, {0.7f, 0.25f}, {74, 16}, {-102, -19}},
                        .title = {{0.05f, 0.25f}, {0.7f, 0.35f}, {0, -5}, {-90, 7}},
                        .portrait = {{0.7f, 0.02f}, {1, 0.5f}, {}, {}},
                        .portraitRest = -10,
                        .outward = 1};

constexpr float kLabelScale = 0.7f;
constexpr float kCJKLineSpacing = -10;
/// Ten cells of the level behind the box. A portrait leaves by twice as much.
constexpr float kPortraitTravel = 400;

void Place(Object* part, const Placement& placement, float scale) {
  if (!part) return;
  auto* rect = part->Get<Engine::RectTransform>();
  if (!rect) rect = part->Add<Engine::RectTransform>();
  part->SetLocalScale({scale, scale});
  rect->SetAnchorMin(placement.anchorMin);
  rect->SetAnchorMax(placement.anchorMax);
  rect->SetOffsetMax(placement.offsetMax);
  rect->SetOffsetMin(placement.offsetMin);
}

// Ignores case, so "Left" counts too; every other value, an empty one included, means right. The
// characters are taken as unsigned because std::tolower must not be given a negative char.
bool IsLeft(std::string_view orientation) {
  return std::ranges::equal(orientation, std::string_view("left"),
                            [](unsigned char a, char b) { return std::tolower(a) == b; });
}

}  // namespace

void DialogManager::Describe(Engine::Fields<DialogManager>& fields) {
  fields.Add("easeDialogFade", &DialogManager::easeDialogFade_)
      .Add("timeDialogFade", &DialogManager::timeDialogFade_)
      .Add("timeDialogMove", &DialogManager::timeDialogMove_)
      .Add("textSize", &DialogManager::textSize_)
      .Add("titleSize", &DialogManager::titleSize_)
      .Add("typeTime", &DialogManager::typeTime_)
      .Add("textColor", &DialogManager::textColor_)
      .Add("showDialogAudio", &DialogManager::showDialogAudio_)
      .Add("dialogTypeAudio", &DialogManager::dialogTypeAudio_)
      .Add("overlay", &DialogManager::overlay_)
      .Add("nextButton", &DialogManager::nextButton_)
      .Action("Next", &DialogManager::Next);
}

std::string DialogManager::PortraitOf(const DialogOptions& record) {
  std::string suited = record.image + "_suit";
  if (OwnsNinjaSuit() && AssetBundleManager::LoadAssetDialog(suited)) return suited;
  return record.image;
}

void DialogManager::Create(const DialogOptions& dialogOptions, bool final) {
  // Set before the parts are added, since AddPart names this record in its error.
  currentDialog_ = dialogOptions;
  finalDialog_ = final;

  textField_ = Object::Create("TextField", Self())->Add<Engine::Text>();
  textField_->SetFontSize(static_cast<float>(textSize_));
  textField_->SetAlignment(Engine::Alignment::Left);
  textField_->SetShrink(1);
  textField_->SetColor(textColor_);
  textField_->SetOutline(0);
  textField_->SetShadow(0);

  title_ = AddPart(dialogOptions.title, "Title");
  if (title_) titleText_ = title_->GetInChildren<Engine::Text>();
  if (titleText_) {
    titleText_->SetFontSize(static_cast<float>(titleSize_));
    titleText_->SetAlignment(Engine::Alignment::Left);
  }
  imageCharacter_ = AddPart(PortraitOf(dialogOptions), "ImageCharacter");
  if (imageCharacter_) imgCharacter_ = imageCharacter_->GetInChildren<Engine::Image>();

  nextButton_->SetSiblingIndex(Self()->ChildCount() - 1);
  Reposition(IsLeft(dialogOptions.orientation));
}

Object* DialogManager::AddPart(const std::string& asset, std::string name) {
  Object* part = AssetBundleManager::LoadAssetDialog(asset).Instantiate(Self());
  if (part) {
    part->SetName(std::move(name));
  } else {
    Log.Error("The dialogue \"{0}\" names a template \"{1}\" that does not exist",
              currentDialog_.id, asset);
  }
  return part;
}

void DialogManager::Reposition(bool isLeft) {
  const Layout& layout = isLeft ? kLeft : kRight;
  Place(textField_->Self(), layout.text, kLabelScale);
  Place(title_, layout.title, kLabelScale);
  // Resets the scale to 1, so the mirroring has to follow it.
  Place(imageCharacter_, layout.portrait, 1);
  // Portraits are drawn facing left, and should face the line.
  if (imageCharacter_) imageCharacter_->SetLocalScale({layout.outward, 1});
  // On the left the portrait rests at 20, comes from -400 and leaves to -800; on the right these
  // are -10, 400 and 800.
  characterXPosition_ = layout.portraitRest;
  characterEntryPosition_ = layout.outward * kPortraitTravel;
  characterOriginPosition_ = 2 * characterEntryPosition_;
}

void DialogManager::OnEnable() {
  // There is nothing to show before Create has run. FirstRoom must be called before the box is
  // enabled, because its value is read here.
  if (!textField_) return;
  UpdateText();
  if (firstDialog_) {
    FadeInOverlay();
  } else {
    StartRoutine(FillText());
  }
  // With the same portrait in the box before, this one appears at rest and fully visible, without
  // sound or slide.
  if (verifyOrder && SharesPortraitWithSibling(-1)) {
    PlaceCharacter(1, characterXPosition_);
  } else {
    FadeInCharacter();
  }
}

void DialogManager::UpdateText() {
  textField_->SetText(LocalizationJsonParser::RetrieveLocalizedDialogText(currentDialog_));
  textField_->SetVisibleCharacters(0);
  textField_->SetLineSpacing(LocalizationLanguage::IsCJK() ? kCJKLineSpacing : 0);
  if (titleText_) {
    titleText_->SetText(LocalizationJsonParser::RetrieveLocalizedTitleText(currentDialog_.title));
  }
}

Engine::Routine DialogManager::FillText() {
  co_await Engine::NextFrame();
  // Counts code points rather than bytes: "é" as U+00E9 takes two bytes in UTF-8 but is one step
  // of the typing.
  const std::u32string text = Engine::DecodeUtf8(textField_->GetText());
  // SkipTyping clears canType_, which ends the loop after the current wait; the whole line is then
  // shown. Left alone, a line of 30 characters takes 30 waits of typeTime_, 0.01 seconds each by
  // default.
  for (std::size_t index = 0; index < text.size() && canType_; ++index) {
    textField_->SetVisibleCharacters(static_cast<int>(index) + 1);
    if (text[index] != U' ') PlaySound(dialogTypeAudio_);
    co_await Engine::Seconds(typeTime_);
  }
  textField_->SetVisibleCharacters(Engine::Text::kAllCharacters);
  canType_ = false;
  typed_ = true;
  if (OnTextComplete) OnTextComplete();
}

void DialogManager::FinishDialog() {
  if (finalDialog_) {
    if (title_) title_->SetActive(false);
    textField_->SetText("");
    InputLocker::UnlockInput(this);
  }
  // The portrait stays if the next box shows the same one, which then takes it over in place.
  if (!verifyOrderOut || !SharesPortraitWithSibling(1)) FadeOutCharacter();
}

void DialogManager::Reset() {
  textField_->SetText("");
  canType_ = true;
  typed_ = false;
  ShowNextButton(false);
  if (title_) title_->SetActive(true);
  FadeOutCharacter();
}

// Compares the names in the records, not the loaded templates, so the suit makes no difference. A
// neighbour that is absent or has no DialogManager counts as different.
bool DialogManager::SharesPortraitWithSibling(int step) const {
  const Object* sibling = Self()->Parent()->Child(Self()->SiblingIndex() + step);
  const DialogManager* box = sibling ? sibling->Get<DialogManager>() : nullptr;
  return box && box->currentDialog_.image == currentDialog_.image;
}

void DialogManager::FadeInOverlay() {
  overlay_->SetAlpha(0);
  Tween::Fade(overlay_, 1, timeDialogFade_).SetEase(easeDialogFade_).OnComplete(this, [this] {
    StartRoutine(FillText());
  });
}

void DialogManager::FadeOutOverlay() {
  Tween::Fade(overlay_, 0, timeDialogFade_).SetEase(easeDialogFade_);
}

void DialogManager::FadeInCharacter() {
  if (!imgCharacter_) return;
  PlayRandomSound(showDialogAudio_);
  PlaceCharacter(0, characterEntryPosition_);
  MoveCharacter(1, characterXPosition_);
}

void DialogManager::FadeOutCharacter() {
  if (!imgCharacter_) return;
  // Stops an unfinished entry where it is, so the way out starts from there and not from the
  // resting place; the alpha jumps to 1.
  PlaceCharacter(1, imageCharacter_->LocalPosition().x);
  MoveCharacter(0, characterOriginPosition_);
}

void DialogManager::PlaceCharacter(float alpha, float x) {
  if (!imgCharacter_) return;
  // A tween still running would overwrite the values set below.
  Tween::KillTarget(imgCharacter_);
  Tween::KillTarget(imageCharacter_);
  imgCharacter_->SetAlpha(alpha);
  imageCharacter_->SetLocalPosition({x, 0});
}

void DialogManager::MoveCharacter(float alpha, float x) {
  Tween::Fade(imgCharacter_, alpha, timeDialogFade_).SetEase(easeDialogFade_);
  Tween::MoveLocal(imageCharacter_, {x, 0}, timeDialogMove_).SetEase(Engine::Ease::OutCubic);
}

void DialogManager::Next() { Self()->GetInParents<DialogScreen>()->Next(); }

}  // namespace Drov
