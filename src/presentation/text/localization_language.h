#pragma once

#include <optional>
#include <string_view>

#include "core/framework/zor_log.h"
#include "engine/base/event.h"
#include "engine/platform/application.h"
#include "engine/scene/component.h"
#include "presentation/text/localization.h"

namespace Drov {

/// The player's language. It is the same for the whole run, so any scene may ask.
class LocalizationLanguage : public Engine::Component {
 public:
  static constexpr std::string_view kSettingKey = "GameLanguage";

  static void Describe(Engine::Fields<LocalizationLanguage>& fields);

  /// The first call decides and stores it: the stored language, or else the device's.
  static Localization Language();
  /// Stores it and refreshes the texts on screen.
  static void SetLanguage(Localization value);
  /// False until the language is decided.
  static bool IsCJK();

  static Localization GetSystemLanguage();
  static Localization GetPlatformLanguage(Engine::SystemLanguage deviceLanguage);

  static void RefreshLanguageItens();
  /// For whoever shows or keeps a text outside a `HUDText`. Raised after a change of language, and
  /// once the localization file has been read.
  static inline Engine::Event<> OnLanguageChanged;

  Localization DebugLanguage = Localization::ENGLISH;

 private:
  static Localization StoredOrSystemLanguage();

  static constexpr ZorLog<LocalizationLanguage> Log{};
  static inline std::optional<Localization> language_;
};

}  // namespace Drov
