/*
 * Holds the quit flag, focus state and frame limit in plain variables, and asks the system for its
 * language, folders and browser. Nothing here ends or slows the program by itself: the main loop
 * polls `IsQuitting` and `TargetFrameRate`, and feeds `SetFocus` from window events. A folder that
 * cannot be found throws, while an address that cannot be opened is only logged.
 */
#include "engine/platform/application.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/platform/display.h"

namespace Engine {

SystemLanguage LanguageOfLocale(std::string_view locale) {
  using enum SystemLanguage;
  // The first match wins, so the Chinese entries with a country must stand ahead of plain "zh":
  // "zh_TW" also matches "zh" through `alone` and would lose its script.
  static constexpr std::pair<std::string_view, SystemLanguage> kLocales[] = {
      {"en", English},
      {"pt", Portuguese},
      {"ja", Japanese},
      {"zh_CN", ChineseSimplified},
      {"zh_SG", ChineseSimplified},
      {"zh_TW", ChineseTraditional},
      {"zh_HK", ChineseTraditional},
      {"zh_MO", ChineseTraditional},
      {"zh", Chinese}};
  // Cuts off the encoding, the modifier and the later choices of a list: "pt_BR:en" leaves "pt_BR"
  // here and "pt" in `alone`, which gives Portuguese.
  const std::string_view withCountry = locale.substr(0, locale.find_first_of(".@:"));
  const std::string_view alone = withCountry.substr(0, withCountry.find('_'));
  for (const auto& [name, language] : kLocales) {
    if (name == withCountry || name == alone) return language;
  }
  return Unknown;
}

}  // namespace Engine

namespace Engine::Application {
namespace {

bool quitting = false;
bool hasFocus = true;
int targetFrameRate = 0;

std::filesystem::path TakeFolder(char* path, std::string_view what) {
  // Frees SDL's string on return, after the path has copied it.
  const std::unique_ptr<char, decltype(&SDL_free)> owned(path, SDL_free);
  if (!owned) throw std::runtime_error(fmt::format("Cannot find {}: {}", what, SDL_GetError()));
  return owned.get();
}

}  // namespace

void Quit() { quitting = true; }
bool IsQuitting() { return quitting; }
void CancelQuit() { quitting = false; }

bool HasFocus() { return hasFocus; }
void SetFocus(bool focused) {
  // The state is stored before the event is raised, so handlers already see it in `HasFocus`.
  // Setting the same state again raises nothing.
  if (std::exchange(hasFocus, focused) != focused) OnFocusChanged.Raise(focused);
}

SystemLanguage Language() {
  if (!Display::IsShown()) return SystemLanguage::English;
  // The first variable that is set and not empty decides alone, even if its locale is not in the
  // table.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return LanguageOfLocale(locale);
  }
  return SystemLanguage::Unknown;
}

std::string_view Version() { return ENGINE_VERSION_TEXT; }

int TargetFrameRate() { return targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

void OpenUrl(std::string_view url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    Log::Error(fmt::format("\"{}\" is not a web address", url));
    return;
  }
  Log::Info(fmt::format("Opening {}", url));
  // SDL hands the address to the desktop's opener as one argument; no shell parses it.
  if (Display::IsShown() && SDL_OpenURL(std::string(url).c_str()) != 0) {
    Log::Error(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
  }
}

std::filesystem::path DataFolder(std::string_view gameName) {
  return TakeFolder(SDL_GetPrefPath("", std::string(gameName).c_str()),
                    "a folder for the saved game");
}

std::filesystem::path PackFolder() {
  return TakeFolder(SDL_GetBasePath(), "the program's folder") / "AssetBundles";
}

}  // namespace Engine::Application
