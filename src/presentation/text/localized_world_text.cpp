#include "presentation/text/localized_world_text.h"

#include "presentation/text/localization_json_parser.h"
#include "presentation/text/localization_language.h"

namespace Drov {

void LocalizedWorldText::OnEnable() {
  Setup();
  if (LocalizationJsonParser::initialized) return;
  // It woke before the file was read, and would stay blank.
  LocalizationLanguage::OnLanguageChanged.Subscribe(this, [this] {
    Setup();
    LocalizationLanguage::OnLanguageChanged.Unsubscribe(this);
  });
}

}  // namespace Drov
