#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/framework/singleton.h"
#include "core/framework/zor_log.h"
#include "presentation/text/localization_json_parser.h"
#include "presentation/text/localization_language.h"

namespace Drov {

/// Reads the localization file when it starts, once a run, and holds its texts. Look them up
/// through `LocalizationJsonParser`.
class LocalizationManager : public Singleton<LocalizationManager> {
 public:
  using CodeTable = std::map<std::string, CodeOptions, std::less<>>;

  /// An entry of the pack "other".
  static constexpr std::string_view kFileName = "localization";
  /// In the order that the options offer them.
  static constexpr std::array<std::pair<Localization, std::string_view>, 5> LanguageNames = {{
      {Localization::ENGLISH, "English"},
      {Localization::PORTUGUESE, "Portuguese"},
      {Localization::CHINESESIMPLE, "Chinese-Hans"},
      {Localization::CHINESETRADITIONAL, "Chinese-Hant"},
      {Localization::JAPANESE, "Japanese"},
  }};

  static void Describe(Engine::Fields<LocalizationManager>& fields);

  void Start() override;
  /// A faulty file is logged; a missing one leaves the tables empty.
  void LoadLocalizationFile();

  static inline CodeTable HudCodes;
  static inline CodeTable MapCodes;
  static inline CodeTable TitleOptions;
  /// In file order.
  static inline std::vector<DialogOptions> Dialogs;

  Engine::Handle<Drov::LocalizationLanguage> LocalizationLanguage;
  /// Set once the file has filled the tables.
  std::optional<LocalizationJsonParser> LocalizationFile;

 private:
  Engine::Routine LoadOnWorker(std::string text);
  void Install(LocalizationJsonParser file);

  static constexpr ZorLog<LocalizationManager> Log{};

  bool loadAsync_ = false;
};

}  // namespace Drov
