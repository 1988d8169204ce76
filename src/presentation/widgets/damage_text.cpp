/*
 * Shows a text, lets it rise by a tween and then fades it out. `SetText` starts the move, whose
 * completion sets `fadeColor_`; from then on `Update` lowers the opacity and finally destroys the
 * object. `SetFixedText` only shows the text, so nothing here removes it.
 */
#include "presentation/widgets/damage_text.h"

#include <cmath>

#include "core/settings/game_global_variables.h"
#include "engine/ui/graphics/text.h"

namespace Drov::inline Utils {

void DamageText::Describe(Engine::Fields<DamageText>& fields) {
  fields.Add("yDistance", &DamageText::yDistance_)
      .Add("time", &DamageText::time_)
      .Add("textDamage", &DamageText::textDamage_)
      .Action<std::string>("SetText",
                           [](DamageText& self, const std::string& text) { self.SetText(text); });
}

void DamageText::Awake() { textDamage_->SetAlpha(0); }

void DamageText::SetText(std::string_view text, std::optional<Engine::Color> color) {
  SetFixedText(text, color);
  Engine::Tween::Move(Self(), Self()->Position() + Engine::Vec2{0, yDistance_}, time_)
      .SetEase(Engine::Ease::OutExpo)
      .OnComplete(this, [this] { OnCompleteTween(); });
}

void DamageText::SetFixedText(std::string_view text, std::optional<Engine::Color> color) {
  // A text set during a fade stops that fade and is opaque again.
  fadeColor_ = false;
  textDamage_->SetText(text);
  textDamage_->SetColor(color.value_or(textDamage_->GetColor()).WithAlpha(1));
}

void DamageText::Update() {
  constexpr float kFadePerFrame = 0.1f;
  if (fadeColor_ && !GameGlobalVariables::isPaused) {
    // From full opacity this takes about ten unpaused frames, however long they last.
    textDamage_->SetAlpha(std::max(textDamage_->Alpha() - kFadePerFrame, 0.0f));
    if (Engine::Approximately(textDamage_->Alpha(), 0)) {
      fadeColor_ = false;
      Self()->Destroy();
    }
  }

  // Upright, however the parent is turned.
  const Engine::Vec2 axis =
      Self()->Parent() ? Self()->Parent()->ToWorld().yAxis : Engine::Vec2{0, 1};
  // Undoes the parent's turn: a parent at 90 degrees has the y axis (-1, 0), which gives -90 here.
  Self()->SetLocalRotation(Engine::Degrees(std::atan2(axis.x, axis.y)));
}

}  // namespace Drov::inline Utils
