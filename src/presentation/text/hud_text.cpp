/*
 * Shows the label's text when it is enabled, and again at a change of language.
 */
#include "presentation/text/hud_text.h"

#include "presentation/text/localization_language.h"

namespace Drov {

void HUDText::OnEnable() {
  Setup();
  LocalizationLanguage::OnLanguageChanged.Subscribe(this, &HUDText::Setup);
}

}  // namespace Drov
