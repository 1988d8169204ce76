/*
 * Writes the text for the label's code, in the current language, to the `Engine::Text` of the same
 * object. Derived classes choose when `Setup` runs and subscribe in `OnEnable`; `OnDisable` here
 * ends that subscription for them.
 */
#include "presentation/text/localized_label.h"

#include "engine/ui/graphics/text.h"
#include "presentation/text/localization_json_parser.h"
#include "presentation/text/localization_language.h"

namespace Drov {

void LocalizedLabel::Describe(Engine::Fields<LocalizedLabel>& fields) {
  fields.Add("code", &LocalizedLabel::code_);
}

void LocalizedLabel::Setup() {
  if (auto* label = Self()->Get<Engine::Text>()) {
    label->SetText(LocalizationJsonParser::RetrieveLocalizedHUDText(code_));
  }
}

void LocalizedLabel::OnDisable() { LocalizationLanguage::OnLanguageChanged.Unsubscribe(this); }

void LocalizedLabel::CheckData() {
  if (!Self()->Get<Engine::Text>()) {
    throw Engine::DataError("\"" + Self()->Path() + "\" has a text code but no Text to show it");
  }
}

}  // namespace Drov
