/*
 * Turns the lists of the localization file into the tables of `LocalizationManager` and answers
 * lookups from them. `FillTables` indexes the HUD, map and title records by code and copies the
 * dialogue lines as they are. A lookup finds the record first, then `GetLocalizedText` picks its
 * string for the current language. The results are references into the records, so those from the
 * tables hold only until the next refill.
 */
#include "presentation/text/localization_json_parser.h"

#include <fmt/format.h>

#include "presentation/text/localization_manager.h"

namespace Drov {
namespace {

using Manager = LocalizationManager;

const std::string& Lookup(const Manager::CodeTable& table, std::string_view code) {
  // Static, because the caller receives a reference to a string inside it.
  static const CodeOptions kMissing;
  const auto found = table.find(code);
  return LocalizationJsonParser::GetLocalizedText(found == table.end() ? kMissing : found->second);
}

void Fill(Manager::CodeTable& table, const std::vector<CodeOptions>& records,
          std::string_view listName) {
  for (const CodeOptions& record : records) {
    // `emplace` keeps the first record and reports false for a second one with the same code.
    if (table.emplace(record.code, record).second) continue;
    throw Engine::DataError(fmt::format("{}: the list \"{}\" has the code \"{}\" twice",
                                        Manager::kFileName, listName, record.code));
  }
}

}  // namespace

void LocalizationJsonParser::Describe(Engine::Fields<LocalizationJsonParser>& fields) {
  fields.Add("titleCodes", &LocalizationJsonParser::titleCodes)
      .Add("hud", &LocalizationJsonParser::hud)
      .Add("dialogs", &LocalizationJsonParser::dialogs)
      .Add("maps", &LocalizationJsonParser::maps);
}

void LocalizationJsonParser::FillTables() const {
  // Emptied first, or a second load would meet the codes of the first and throw.
  Manager::HudCodes.clear();
  Manager::MapCodes.clear();
  Manager::TitleOptions.clear();
  Manager::Dialogs.clear();
  Fill(Manager::HudCodes, hud, "hud");
  Fill(Manager::MapCodes, maps, "maps");
  Fill(Manager::TitleOptions, titleCodes, "titleCodes");
  Manager::Dialogs = dialogs;
  initialized = true;
}

const std::string& LocalizationJsonParser::RetrieveLocalizedHUDText(HUDTextMap textCode) {
  // The file has to spell a HUD code as the enumerator's name in lower case.
  return RetrieveLocalizedHUDText(Engine::LowerCaseName(textCode));
}

const std::string& LocalizationJsonParser::RetrieveLocalizedHUDText(std::string_view entryCode) {
  return Lookup(Manager::HudCodes, entryCode);
}

const std::string& LocalizationJsonParser::RetrieveLocalizedMapText(std::string_view entryCode) {
  return Lookup(Manager::MapCodes, entryCode);
}

const std::string& LocalizationJsonParser::RetrieveLocalizedTitleText(std::string_view entryCode) {
  return Lookup(Manager::TitleOptions, entryCode);
}

const std::string& LocalizationJsonParser::RetrieveLocalizedDialogText(
    const DialogOptions& dialogOptions) {
  return GetLocalizedText(dialogOptions);
}

const std::string& LocalizationJsonParser::GetLocalizedText(const Translations& record) {
  return record.In(LocalizationLanguage::Language());
}

}  // namespace Drov
