/*
 * Keeps the language of the run in static state and decides it when `Language` is first asked: the
 * stored name if it parses, or else the device's language. Changes go through `SetLanguage`, which
 * picks the font script, saves the setting and then raises `OnLanguageChanged` for the texts on
 * screen.
 */
#include "presentation/text/localization_language.h"

#include "engine/storage/settings.h"
#include "engine/text/fonts.h"
#include "presentation/hud/popup_messenger.h"
#include "presentation/text/localization_json_parser.h"

namespace Drov {
namespace {

namespace Settings = Engine::Settings;

Engine::Script ScriptOf(Localization language) {
  if (language == Localization::CHINESESIMPLE) return Engine::Script::SimplifiedChinese;
  if (language == Localization::CHINESETRADITIONAL) return Engine::Script::TraditionalChinese;
  if (language == Localization::JAPANESE) return Engine::Script::Japanese;
  return Engine::Script::Latin;
}

}  // namespace

void LocalizationLanguage::Describe(Engine::Fields<LocalizationLanguage>& fields) {
  fields.Add("DebugLanguage", &LocalizationLanguage::DebugLanguage);
}

Localization LocalizationLanguage::Language() {
  // Going through `SetLanguage` stores a language taken from the device too, so later runs find it
  // as the stored one, even if the device has changed since.
  if (!language_) SetLanguage(StoredOrSystemLanguage());
  return *language_;
}

void LocalizationLanguage::SetLanguage(Localization value) {
  // An undecided language equals no value, so the first decision passes this test even when it is
  // `ENGLISH`.
  if (language_ == value) return;
  // Set first: telling the player that it cannot be stored needs a language.
  language_ = value;
  Engine::Fonts::SetScript(ScriptOf(value));
  Settings::SetString(kSettingKey, Engine::EnumName(value));
  // A failed save is logged and shown to the player, but the new language still holds for this
  // run.
  try {
    Settings::Save();
  } catch (const std::runtime_error& failure) {
    Log.Error(failure.what());
    PopupMessenger::TellCannotSave();
  }
  // Before the tables are filled there is no text to refresh; `LocalizationManager` raises the
  // event itself after reading the file.
  if (LocalizationJsonParser::initialized) RefreshLanguageItens();
}

bool LocalizationLanguage::IsCJK() {
  return language_ == Localization::JAPANESE || language_ == Localization::CHINESESIMPLE ||
         language_ == Localization::CHINESETRADITIONAL;
}

Localization LocalizationLanguage::GetSystemLanguage() {
  return GetPlatformLanguage(Engine::Application::Language());
}

Localization LocalizationLanguage::GetPlatformLanguage(Engine::SystemLanguage deviceLanguage) {
  switch (deviceLanguage) {
    // Chinese without a stated script counts as simplified.
    case Engine::SystemLanguage::Chinese:
    case Engine::SystemLanguage::ChineseSimplified:
      return Localization::CHINESESIMPLE;
    case Engine::SystemLanguage::ChineseTraditional:
      return Localization::CHINESETRADITIONAL;
    case Engine::SystemLanguage::Japanese:
      return Localization::JAPANESE;
    case Engine::SystemLanguage::Portuguese:
      return Localization::PORTUGUESE;
    default:
      return Localization::ENGLISH;
  }
}

void LocalizationLanguage::RefreshLanguageItens() { OnLanguageChanged.Raise(); }

Localization LocalizationLanguage::StoredOrSystemLanguage() {
  if (Settings::Has(kSettingKey)) {
    const std::string name = Settings::GetString(kSettingKey);
    if (const auto stored = Engine::ParseEnum<Localization>(name)) return *stored;
    Log.Warning("The setting \"{0}\" names no language; using the device's", kSettingKey);
  }
  return GetSystemLanguage();
}

}  // namespace Drov
