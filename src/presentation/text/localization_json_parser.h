#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "presentation/text/hud_text_map.h"
#include "presentation/text/localization.h"

namespace Drov {

/// The localization file as read, and the lookups into the tables that it fills.
struct LocalizationJsonParser {
  static void Describe(Engine::Fields<LocalizationJsonParser>& fields);

  /// Each gives the text in the current language; an empty one for an unknown code.
  static const std::string& RetrieveLocalizedHUDText(HUDTextMap textCode);
  static const std::string& RetrieveLocalizedHUDText(std::string_view entryCode);
  static const std::string& RetrieveLocalizedMapText(std::string_view entryCode);
  static const std::string& RetrieveLocalizedTitleText(std::string_view entryCode);
  static const std::string& RetrieveLocalizedDialogText(const DialogOptions& dialogOptions);
  static const std::string& GetLocalizedText(const Translations& record);

  /// Refills the tables of `LocalizationManager`; main thread only. Throws `Engine::DataError` at
  /// a code that its list has twice, leaving the tables with what came before.
  void FillTables() const;

  /// A file has filled the tables to the end.
  static inline bool initialized = false;

  std::vector<CodeOptions> titleCodes;
  std::vector<CodeOptions> hud;
  std::vector<DialogOptions> dialogs;
  std::vector<CodeOptions> maps;
};

}  // namespace Drov
